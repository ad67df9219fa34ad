"""A wave that lifts the boat."""

from _sea import SECONDS, SIZE, sea  # noqa: F401


def frame(t):
    return sea(t, swell=3.2)
