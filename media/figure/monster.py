#!/usr/bin/env python3
"""Draws the monster's frames into assets/Sprite/Monster, in the units of poses.py.

It is the figure's shadow under a great coat of tufts, and wears the same scarf. When it changes,
the tufts fly off as embers, and the shadow is what is left.
"""

import shutil
from cmath import rect
from math import cos, pi, sin

from draw import PAPER, SHADOW, SPRITES, picture, text
from poses import GROUND, cycle, idle

RED = "#f15836"
TUFTS = 46
BELLY = complex(0, -165)


def wobble(index):
    """From 0 to 1, and unrelated from one index to the next."""
    return sin(index * 12.9898) * 43758.5453 % 1


def hide(angle):
    """A point of the body's outline: hunched, and heaviest over the shoulders."""
    x, y = 92 * cos(angle), 138 * sin(angle)
    return BELLY + complex(x * (1 - y / 900) - 0.24 * y, y)


def coat(t, bristle):
    path = f"M{text(hide(0))}"
    for index in range(TUFTS):
        start, end = (2 * pi * (index + part) / TUFTS for part in (0, 1))
        middle = (start + end) / 2
        # Smooth on the face, and wild on the back.
        length = bristle * (5 + 44 * (0.5 - cos(middle) / 2) * (0.35 + 0.65 * wobble(index)))
        sway = 0.45 * sin(2 * pi * t + index * 0.9)
        tip = hide(middle) + rect(length, middle + sway) - 0.45 * length
        path += f"Q{text(hide(middle), tip)}Q{text(hide(middle), hide(end))}"
    return f'<path d="{path}Z"/>'


def limb(root, joint, end, width):
    return f'<path d="M{text(root)}Q{text(joint, end)}" fill="none" stroke-width="{width}"/>'


def leg(side, t, stride):
    angle = 2 * pi * (t + (side > 0) / 2)
    foot = complex(20 * side * (1 - stride) - 12 + 48 * stride * cos(angle),
                   GROUND - 8 - 26 * stride * max(0, -sin(angle + 0.4)))
    hip = complex(16 * side - 16, -60)
    return limb(hip, (hip + foot) / 2 + 20, foot, 17) + limb(foot, foot + 8, foot + 16, 15)


def arm(t, stride):
    hand = complex(104 + (4 + 20 * stride) * sin(2 * pi * t), -22)
    fingers = (limb(hand, hand + rect(14, turn), hand + rect(27, turn + 0.35), 5)
               for turn in (0.8, 1.35, 1.9))
    return limb(complex(60, -180), complex(128, -110), hand, 13) + "".join(fingers)


def scarf(t):
    def edge(side):
        return [complex(-40 - 17 * step, -232 + 3 * step + side * (6 + step)
                        + 1.7 * step * sin(2 * pi * (step / 8 - t))) for step in range(10)]

    upper, lower = edge(-1), edge(1)
    return f'<path d="M{text(*upper, (upper[-2] + lower[-2]) / 2, *reversed(lower))}Z"/>'


def eyes(size):
    return "".join(f'<ellipse cx="{x}" cy="-236" rx="{7 * size:.1f}" ry="{11 * size:.1f}" '
                   f'fill="{PAPER}" stroke="none"/>' for x in (48, 79))


def monster(t, stride=0, bristle=1):
    heave = 3 * sin(2 * pi * t) + 6 * stride * cos(4 * pi * t)
    body = scarf(t) + arm(t, stride) + coat(t, bristle) + eyes(1)
    return (leg(-1, t, stride) + leg(1, t, stride)
            + f'<g transform="translate(0 {heave:.1f})">{body}</g>')


def embers(progress):
    sparks = []
    for index in range(TUFTS):
        age = (progress - 0.45 * wobble(index + 50)) / 0.55
        if 0 < age < 1:
            start = BELLY + (hide(2 * pi * wobble(index + 9)) - BELLY) * (0.4 + 0.6 * wobble(index))
            place = start + complex(-60 * age + 12 * sin(6 * age + index), 30 - 75 * age)
            sparks.append(f'<circle cx="{place.real:.1f}" cy="{place.imag:.1f}" stroke="none" '
                          f'r="{6 * sin(pi * age):.1f}" fill="{RED if index % 3 else PAPER}"/>')
    return "".join(sparks)


def changing(progress):
    eased = min(1, progress / 0.8)
    eased *= eased * (3 - 2 * eased)
    scale = 1 - 0.75 * eased
    fade = min(1, max(0, (0.95 - progress) / 0.25))
    beast = (f'<g opacity="{fade:.2f}" transform="translate(0 {GROUND * (1 - scale):.1f}) '
             f'scale({scale:.3f})">{monster(2 * progress, bristle=1 - eased)}</g>')
    figure = "".join(line.strip() for line in picture(idle()[0], SHADOW).splitlines()[1:-1])
    return (figure if progress > 0.6 else "") + beast + embers(progress)


def frame(content):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-205 -365 365 420" data-pivot="0 0" data-density="1.1">
  <g fill="{SHADOW}" stroke="{SHADOW}" stroke-linecap="round" stroke-linejoin="round">{content}</g>
</svg>
"""


if __name__ == "__main__":
    movements = {
        "Idle": [monster(t) for t in cycle(10)],
        "Walk": [monster(t, stride=1) for t in cycle(12)],
        "Morph": [changing(t) for t in cycle(30)],
    }
    folder = SPRITES / "Monster"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, frames in movements.items():
        for index, content in enumerate(frames):
            (folder / f"{name}_{index}.svg").write_text(frame(content))
