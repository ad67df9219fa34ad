"""The nine chapters go by, for Material/Stencil. Behind each, two eyes open."""

from math import pi, sin
from pathlib import Path

from _motion import ramp

SECONDS = 11
SIZE = (960, 540)
QUALITY = 5

EMBLEMS = Path(__file__).resolve().parents[2] / "assets" / "Sprite" / "Finale"
GAP = 190  # pixels between two chapters


def emblem(chapter):
    return "".join((EMBLEMS / f"Emblem_{chapter}.svg").read_text().splitlines()[1:-1])


def day(chapter, t):
    x = 610 + GAP * (chapter - 1) - 160 * t
    y = 165 + 10 * sin(x / 130)
    shown = sin(pi * min(1, max(0, x / SIZE[0]))) ** 0.8
    opening = 10 * ramp(t, 3 + 0.1 * chapter, 4 + 0.1 * chapter)
    eyes = "".join(f'<ellipse cx="{across}" cy="-196" rx="6.5" ry="{opening:.1f}" fill="#fff"/>'
                   for across in (-134, -108))
    return (f'<g opacity="{shown:.3f}" transform="translate({x:.1f} {y:.1f}) scale(0.58)">'
            f"{emblem(chapter)}{eyes}</g>")


def frame(t):
    return "".join(day(chapter, t) for chapter in range(1, 10))
