"""The picture that the last walk ends in: the stars go out, and the sun comes up over the line."""

from math import pi, sin

from _motion import ramp

SECONDS = 14
# Drawn in the units of a 720p screen, and kept at three quarters of that: its flat shapes scale up
# well, and a frame that size costs the game 6 MiB less while it plays.
SIZE = (960, 540)
DRAWN = (1280, 720)
QUALITY = 7

HORIZON = 540
PAPER = "#fbf3e6"


def mix(first, second, part):
    channels = (round(a + (b - a) * part) for a, b in zip(first, second))
    return "rgb({},{},{})".format(*channels)


def stars(t):
    def star(index):
        x, y = index * 0.618 % 1 * 1240 + 20, index * index * 0.137 % 1 * 340 + 25
        light = 0.8 * (1 - ramp(t, 0.5 + index % 5 * 0.6, 2.5 + index % 5 * 0.6))
        return f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{2 + index % 3}" opacity="{light:.2f}"/>'

    return "".join(star(index) for index in range(26))


def sun(t):
    y = HORIZON + 130 - 150 * ramp(t, 0, 9)
    rings = ((150, 0.2), (250, 0.12), (370 + 40 * ramp(t, 3, 14), 0.07))
    return "".join(f'<circle cx="640" cy="{y:.1f}" r="{radius:.1f}" opacity="{light}"/>'
                   for radius, light in rings)


def birds(t):
    def bird(index):
        x = -40 + 125 * (t - 5) - 46 * index
        y = 270 - 11 * (t - 5) + 22 * (index % 3) - 7 * index
        wing = 7 * sin(2 * pi * (1.2 * t + index / 3))
        return f"M{x - 13:.1f} {y - wing:.1f}q7 {wing - 6:.1f} 13 {wing:.1f}q6 -6 13 {-wing:.1f}"

    flock = "".join(bird(index) for index in range(5))
    return f'<path d="{flock}" fill="none" stroke="{PAPER}" stroke-width="2.5" stroke-linecap="round"/>'


def frame(t):
    dawn = ramp(t, 0.5, 7)
    return f"""
      <rect width="1280" height="720" fill="{mix((78, 113, 138), (241, 88, 54), dawn)}"/>
      <g fill="{PAPER}">{stars(t)}{sun(t)}</g>
      <path opacity="0.13" fill="#3c3c3c"
            d="M0 540V440C90 440 130 400 240 400S420 520 560 530 760 520 860 480 1040 420 1130 430 1230 470 1280 470V540z"/>
      {birds(t)}
      <rect y="{HORIZON}" width="1280" height="180" fill="#3c3c3c"/>"""
