#!/usr/bin/env python3
"""Draws the figure's frames from poses.py into assets/Sprite/Figure and assets/Sprite/Shadow."""

import shutil
from cmath import phase, rect
from math import acos, pi, radians, sin
from pathlib import Path

from poses import movements

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "Sprite"
PAPER = "#fbf3e6"
SHADOW = "#232323"
SHADOW_MOVEMENTS = ("Idle", "Walk", "Jump", "Fall", "Turn")

HIP_HEIGHT = 16
THIGH = 14.9  # and the shin
LEG_WIDTH = 6.4
HEAD_RADIUS = 15

# Points are complex numbers, so that turning one is a multiplication.


def turned(degrees):
    return rect(1, radians(degrees))


def text(*points):
    return " ".join(f"{point.real:.1f} {point.imag:.1f}" for point in points)


def body_point(pose, x, y):
    """A point of the upright body, after it has leaned about the hips and sunk."""
    hips = complex(0, HIP_HEIGHT)
    return hips + (complex(x, y) - hips) * turned(pose.lean) + complex(0, pose.drop)


def leg(pose, side, sole):
    hip = body_point(pose, 5 * side, HIP_HEIGHT)
    ankle = complex(*sole) - complex(0, LEG_WIDTH / 2)
    bend = acos(min(1, abs(ankle - hip) / (2 * THIGH)))
    knee = hip + rect(THIGH, phase(ankle - hip) - bend * (1 - pose.turn))
    return f"M{text(hip, knee, ankle)}"


def arm(pose, side, degrees):
    shoulder = body_point(pose, 3 * side, -13)
    elbow = shoulder + 14j * turned(-degrees)
    hand = elbow + 12j * turned(-degrees - 14 * (1 - pose.turn))
    return f"M{text(shoulder)}Q{text(elbow, hand)}"


def coat(pose):
    width = 18.5 + pose.flare
    hem = 21 - pose.flare / 2
    trail = max(0, pose.lean) / 3

    def at(x, y):
        return text(body_point(pose, x, y))

    return (f"M{at(-3, -19)}L{at(3, -19)}Q{at(10, -6)} {at(width - trail, hem)}"
            f"Q{at(0, hem + 4)} {at(-width - trail, hem - trail)}Q{at(-10, -6)} {at(-3, -19)}Z")


def scarf(pose):
    """A ribbon that widens towards its end, with a wave running along it."""
    neck = body_point(pose, 0, -18)
    length = 41 - 6 * pose.turn
    upper, lower = [], []
    for index in range(11):
        along = index / 10
        wave = pose.flutter * along * sin(2 * pi * (1.1 * along - pose.phase))
        half_width = 2.1 + 1.7 * along
        droop = turned(-pose.scarf * (0.25 + 0.6 * along))
        upper.append(neck + complex(-length * along, wave - half_width) * droop)
        lower.append(neck + complex(-length * along, wave + half_width) * droop)
    notch = (upper[-2] + lower[-2]) / 2
    return f"M{text(*upper, notch, *reversed(lower))}Z"


def ellipse(centre, across, down):
    half = f"a{across:.1f} {down:.1f} 0 1 0"
    return f"M{text(centre - across)}{half} {2 * across:.1f} 0{half} {-2 * across:.1f} 0Z"


def head(pose):
    """The eyes are holes, so they take the colour of whatever lies behind."""
    centre = body_point(pose, 1.5 * (1 - pose.turn), -35)
    eyes = [7.5 - 13 * pose.turn]
    if pose.turn > 0.3:
        eyes.append(15 - 9.5 * pose.turn)
    holes = [ellipse(centre + x * turned(pose.lean / 2), 1.9, 0.6 if pose.blink else 2.6)
             for x in eyes]
    return ellipse(centre, HEAD_RADIUS, HEAD_RADIUS) + "".join(holes)


def picture(pose, colour):
    legs = leg(pose, -1, pose.feet[0]) + leg(pose, 1, pose.feet[1])
    arms = arm(pose, -1, pose.arms[0]) + arm(pose, 1, pose.arms[1])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -60 100 130" data-pivot="0 0" data-density="2">
  <g fill="{colour}" stroke="{colour}" stroke-linecap="round" stroke-linejoin="round">
    <path d="{legs}" fill="none" stroke-width="{LEG_WIDTH}"/>
    <path d="{arms}" fill="none" stroke-width="5"/>
    <path d="{scarf(pose)}" stroke-width="1"/>
    <path d="{coat(pose)}" stroke-width="3"/>
    <path d="{head(pose)}" fill-rule="evenodd" stroke="none"/>
  </g>
</svg>
"""


def write(folder, colour, poses_by_name):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, poses in poses_by_name.items():
        for index, pose in enumerate(poses):
            (folder / f"{name}_{index}.svg").write_text(picture(pose, colour))


if __name__ == "__main__":
    everything = movements()
    write(SPRITES / "Figure", PAPER, everything)
    write(SPRITES / "Shadow", SHADOW, {name: everything[name] for name in SHADOW_MOVEMENTS})
