"""Water at rest; a loop."""

from _sea import SECONDS, SIZE, sea  # noqa: F401


def frame(t):
    return sea(t, swell=0)
