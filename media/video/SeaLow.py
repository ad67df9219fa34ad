"""A trough that lets the boat down."""

from _sea import SECONDS, SIZE, sea  # noqa: F401


def frame(t):
    return sea(t, swell=-1.6)
