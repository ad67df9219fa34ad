"""Effects: each table of a recipe file makes one clip, or a numbered family of them."""

import tomllib
from functools import partial

import studio
from job import ASSETS, MEDIA, BakeError, Job
from score import Score

DEFAULTS = {"key": "C", "tempo": 120, "room": 1.6, "wet": 0.4, "peak": -8, "loop": False,
            "quality": 1, "play": {}, "synth": [], "each": []}


def phrase(recipe, player, notes):
    header = f"X:1\nT:Effect\nM:4/4\nL:1/8\nQ:1/4={recipe['tempo']}\nK:{recipe['key']}\n"
    return Score(f"{header}V:{player}\n{notes}\n").play(player, looseness=0)


def make(recipe, member, path):
    unknown = recipe.keys() - DEFAULTS.keys() - {"seconds"}
    if unknown or "seconds" not in recipe:
        raise BakeError(f"unknown settings {sorted(unknown)}" if unknown else "seconds is missing")
    recipe = DEFAULTS | recipe

    layers = [phrase(recipe, player, notes.format(*member))
              for player, notes in recipe["play"].items()]
    layers += [studio.synthesise(text.format(*member)) for text in recipe["synth"]]
    sound = studio.reverberate(studio.mix(layers), recipe["room"], recipe["wet"])
    finish = studio.as_loop if recipe["loop"] else studio.with_ending
    sound = studio.at_peak(finish(sound, recipe["seconds"]), recipe["peak"])
    studio.write_ogg(sound, path, recipe["quality"])


def jobs():
    for source in sorted((MEDIA / "effects").glob("*.toml")):
        for name, recipe in tomllib.loads(source.read_text()).items():
            for number, member in enumerate(recipe.get("each", [[]]), start=1):
                target = ASSETS / "Audio" / "Sounds" / f"{name.replace('##', f'{number:02}')}.ogg"
                values = member if isinstance(member, list) else [member]
                yield Job(source, target, partial(make, recipe, values))
