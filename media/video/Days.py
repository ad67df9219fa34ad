"""The nine chapters go by, for Material/Stencil. Beside each, the monster comes into sight."""

from math import pi, sin
from pathlib import Path

from _motion import ramp

SECONDS = 11
SIZE = (960, 540)
QUALITY = 5

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "Sprite"
GAP = 205  # pixels between two chapters


def drawing(sprite):
    return "".join((SPRITES / f"{sprite}.svg").read_text().splitlines()[1:-1])


def day(chapter, t):
    x = 610 + GAP * (chapter - 1) - 172 * t
    y = 165 + 10 * sin(x / 130)
    shown = sin(pi * min(1, max(0, x / SIZE[0]))) ** 0.8
    noticed = ramp(t, 3 + 0.1 * chapter, 4.5 + 0.1 * chapter)
    monster = drawing("Monster/Idle_0").replace("#232323", "#4c4c4c")
    return f"""<g opacity="{shown:.3f}" transform="translate({x:.1f} {y:.1f}) scale(0.58)">
      <g opacity="{noticed:.3f}" transform="translate(-150 -26) scale(0.52)">{monster}</g>
      {drawing(f"Finale/Emblem_{chapter}")}</g>"""


def frame(t):
    return "".join(day(chapter, t) for chapter in range(1, 10))
