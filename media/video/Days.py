"""The nine chapters go by, for Material/Stencil. Beside each, two eyes open."""

from math import pi, sin
from pathlib import Path

from _motion import ramp

SECONDS = 11
SIZE = (960, 540)
QUALITY = 5

EMBLEMS = Path(__file__).resolve().parents[2] / "assets" / "Sprite" / "Finale"
GAP = 205  # pixels between two chapters


def emblem(chapter):
    return "".join((EMBLEMS / f"Emblem_{chapter}.svg").read_text().splitlines()[1:-1])


def day(chapter, t):
    x = 610 + GAP * (chapter - 1) - 172 * t
    y = 165 + 10 * sin(x / 130)
    shown = sin(pi * min(1, max(0, x / SIZE[0]))) ** 0.8
    opening = 11 * ramp(t, 3 + 0.1 * chapter, 4 + 0.1 * chapter)
    eyes = "".join(f'<ellipse cx="{across}" cy="-130" rx="7" ry="{opening:.1f}" fill="#fff"/>'
                   for across in (-152, -126))
    hump = (f'<path d="M-200 0C-204-110-180-176-142-176S-100-110-112 0z" fill="#fff" '
            f'opacity="{0.022 * opening:.3f}"/>')
    return (f'<g opacity="{shown:.3f}" transform="translate({x:.1f} {y:.1f}) scale(0.58)">'
            f"{hump}{emblem(chapter)}{eyes}</g>")


def frame(t):
    return "".join(day(chapter, t) for chapter in range(1, 10))
