"""Easing for the recipes."""


def ramp(t, start, end):
    """From 0 at `start` to 1 at `end`, smoothly."""
    part = min(1, max(0, (t - start) / (end - start)))
    return part * part * (3 - 2 * part)


def in_out_cubic(part):
    return 4 * part**3 if part < 0.5 else 1 - 4 * (1 - part) ** 3
