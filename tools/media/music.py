"""Music: each `% clip FOLDER/NAME loop|once [VOICE...]` line of a score makes one clip."""

import re
from functools import partial

import studio
from job import ASSETS, MEDIA, BakeError, Job
from score import Score

CLIP_LINE = re.compile(r"^% clip (\S+) (loop|once)(.*)$", re.MULTILINE)
LOOSENESS_SECONDS = 0.022
HALL_SECONDS = 4.0
HALL_WET = 0.55
QUALITY = 0.7  # soft piano and pads encode well, and half an hour of them must fit the budget
MOST_FALL_AT_SEAM = 15  # dB; more, and the loop is heard to start again


def make(abc, loops, voices, path):
    score = Score(abc)
    dry = studio.mix([score.play(voice, LOOSENESS_SECONDS) for voice in voices or score.voices])
    sound = studio.reverberate(dry, HALL_SECONDS, HALL_WET)
    if loops:
        sound = studio.as_loop(sound, score.seconds)
        fall = studio.fall_at_seam(sound)
        if fall > MOST_FALL_AT_SEAM:
            raise BakeError(f"the loop dies away by {fall:.0f} dB before its end, and is heard to "
                            "start again: let its last bar lead into its first")
    else:
        sound = studio.with_ending(sound, score.seconds + HALL_SECONDS)
    studio.write_ogg(sound, path, QUALITY)


def jobs():
    for source in sorted((MEDIA / "music").glob("*.abc")):
        abc = source.read_text()
        for name, kind, voices in CLIP_LINE.findall(abc):
            target = ASSETS / "Audio" / f"{name}.ogg"
            yield Job(source, target, partial(make, abc, kind == "loop", voices.split()))
