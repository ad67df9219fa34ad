"""What every kind of source has in common: it yields jobs, and each job makes one file."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

MEDIA = Path("media")
ASSETS = Path("assets")


class BakeError(Exception):
    """A fault in a source, or a tool that failed on it."""


@dataclass
class Job:
    source: Path
    target: Path
    make: Callable[[Path], None]  # writes the file to the path it is given


def run(*command, feed=None):
    """Runs a tool and returns its standard output."""
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
