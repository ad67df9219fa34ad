"""Reads ABC notation, and has the players of media/players.toml perform it."""

import math
import random
import re
import tempfile
import tomllib
from dataclasses import dataclass
from pathlib import Path

import mido

import studio
from job import MEDIA, BakeError, run

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PLAYERS = tomllib.loads((MEDIA / "players.toml").read_text())
RING_SECONDS = 5  # time left after the last note for its release
UNMARKED_VELOCITY = 95  # what abc2midi gives a note with no dynamic mark
SUSTAIN_PEDAL = 64


@dataclass
class Note:
    start: float  # seconds
    end: float
    pitch: int
    velocity: int


class Score:
    """A tune in one metre and tempo, each of whose voices is named after its player."""

    def __init__(self, abc):
        midi = compile_abc(abc)
        first = {message.type: message for message in reversed(midi.tracks[0])}
        quarter = first["set_tempo"].tempo / 1e6
        metre = first["time_signature"]
        self.bar_seconds = quarter * 4 * metre.numerator / metre.denominator

        names = dict.fromkeys(re.findall(r"^V:(\w+)", abc, re.MULTILINE))
        tracks = [read_notes(track, quarter / midi.ticks_per_beat) for track in midi.tracks]
        tracks = [notes for notes in tracks if notes]
        if len(tracks) != len(names):
            raise BakeError("every voice needs a V: line and at least one note")
        self.voices = dict(zip(names, tracks))

        last = max(note.end for notes in self.voices.values() for note in notes)
        self.bars = math.ceil(last / self.bar_seconds - 0.01)
        self.seconds = self.bars * self.bar_seconds

    def play(self, name, looseness):
        """One voice as sound. Notes come up to `looseness` seconds late, as from a hand."""
        if name not in PLAYERS or name not in self.voices:
            raise BakeError(f"{name} must be both a voice of the score and in players.toml")
        player = PLAYERS[name]
        events = [(0, mido.Message("program_change", program=player["program"]))]
        events += strokes(self.voices[name], player, looseness, random.Random(name))
        if player.get("pedal"):
            events += self.pedalling()
        sound = studio.centred(studio.softened(render(events)))
        return studio.at_loudness(sound, player["level"])

    def pedalling(self):
        """Changes the pedal with each bar, and holds it for the last."""
        for bar in range(self.bars):
            for delay, value in [(0.04, 0), (0.12, 127)]:
                change = mido.Message("control_change", control=SUSTAIN_PEDAL, value=value)
                yield bar * self.bar_seconds + delay, change
        yield self.seconds + 0.04, mido.Message("control_change", control=SUSTAIN_PEDAL, value=0)


def compile_abc(abc):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "tune.abc", Path(folder) / "tune.mid"
        source.write_text(abc)
        report = run("abc2midi", source, "-o", target).decode()
        # A bar of the wrong length is only a warning, but it puts the voices out of step.
        faults = re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE)
        if faults:
            raise BakeError("\n".join(faults))
        return mido.MidiFile(target)


def read_notes(track, tick_seconds):
    notes, held, now = [], {}, 0
    for message in track:
        now += message.time * tick_seconds
        if message.type == "note_on" and message.velocity > 0:
            held[message.note] = Note(now, now, message.note, message.velocity)
            notes.append(held[message.note])
        elif message.type in ("note_on", "note_off") and message.note in held:
            held.pop(message.note).end = now
    return notes


def strokes(notes, player, looseness, chance):
    middle = sum(note.pitch for note in notes) / len(notes)
    for note in notes:
        marked = 0.45 + 0.55 * note.velocity / UNMARKED_VELOCITY
        # A phrase leans into its high notes.
        velocity = player["touch"] * marked + 0.3 * (note.pitch - middle) + chance.uniform(-3, 3)
        velocity = max(1, min(127, round(velocity)))
        start = note.start + chance.uniform(0, looseness)
        yield start, mido.Message("note_on", note=note.pitch, velocity=velocity)
        yield max(note.end, start + 0.01), mido.Message("note_off", note=note.pitch)


def render(events):
    events = sorted(events, key=lambda event: event[0])
    events.append((events[-1][0] + RING_SECONDS, mido.Message("note_off", note=0)))
    midi = mido.MidiFile(ticks_per_beat=500)  # a tick a millisecond, at the default tempo
    track, now = midi.add_track(), 0
    for seconds, message in events:
        tick = round(seconds * 1000)
        track.append(message.copy(time=tick - now))
        now = tick

    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "voice.mid", Path(folder) / "voice.raw"
        midi.save(source)
        run("fluidsynth", "-niq", "-R0", "-C0", "-r", studio.RATE, "-T", "raw", "-O", "float",
            "-o", "synth.dynamic-sample-loading=1", "-F", target, SOUND_FONT, source)
        return studio.from_bytes(target.read_bytes())
