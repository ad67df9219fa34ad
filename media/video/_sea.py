"""The sea of the last walk, in greys for Material/Stencil.

Every clip begins and ends on the same picture, so that any can follow any other. The swell in the
middle keeps time with the boat: see WaveUpTime and WaveDownTime in Prefab/Finale/Sea.
"""

from math import exp, pi, sin

from _motion import in_out_cubic, ramp

SECONDS = 6
SIZE = (1024, 384)
UNIT = 48  # pixels
LEVEL = 3.9  # of calm water, in units above the lower edge


def water(t, swell, grey, lift, ripple, length, rounds):
    points = []
    for pixel in range(-8, SIZE[0] + 16, 8):
        x = (pixel - SIZE[0] / 2) / UNIT
        rough = 1 + 0.35 * abs(swell) * min(1, abs(x) / 3)
        height = LEVEL + lift + swell * exp(-((x / 5) ** 2))
        height += ripple * rough * sin(2 * pi * (x / length + rounds * t / SECONDS))
        points.append(f"{pixel} {SIZE[1] - UNIT * height:.2f}")
    return (f'<path fill="rgb({grey},{grey},{grey})" '
            f'd="M-8 {SIZE[1]} {" ".join(points)}V{SIZE[1]}z"/>')


def sea(t, swell):
    half = SECONDS / 2
    swell *= in_out_cubic(t / half) if t < half else 1 - ramp(t, half, SECONDS)
    return (water(t, 0.35 * swell, 48, 0.85, 0.24, 7.3, 1)
            + water(t, 0.7 * swell, 112, 0.4, 0.18, 5.1, -1)
            + water(t, swell, 255, 0, 0.09, 3.4, 2))
