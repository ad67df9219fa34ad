"""Bakes the named clips and videos, or all of them. Started by tools/bake-media."""

import argparse
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase
from pathlib import Path

import effects
import music
import video
from job import ASSETS, BakeError

BUDGET_BYTES = 25_000_000


def select(jobs, patterns):
    def matches(job, pattern):
        return fnmatchcase(job.target.stem, pattern) or fnmatchcase(job.source.stem, pattern)

    for pattern in patterns:
        if not any(matches(job, pattern) for job in jobs):
            sys.exit(f"No clip, video or source is named {pattern}; --list shows them all.")
    return [job for job in jobs if not patterns or any(matches(job, p) for p in patterns)]


def bake(job):
    """Returns whether it worked. A failure leaves the old file as it was."""
    try:
        with tempfile.TemporaryDirectory() as folder:
            fresh = Path(folder) / job.target.name
            job.make(fresh)
            job.target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(fresh, job.target)
    except BakeError as error:
        print(f"{job.source}: {job.target.stem}: {error}", file=sys.stderr)
        return False
    print(f"{job.target.stat().st_size // 1000:6} kB  {job.target}")
    return True


def main():
    parser = argparse.ArgumentParser(prog="tools/bake-media")
    parser.add_argument("names", nargs="*", help="clips, videos or sources; * is a wildcard")
    parser.add_argument("--list", action="store_true", help="name them instead of baking")
    options = parser.parse_args()

    jobs = select([*music.jobs(), *effects.jobs(), *video.jobs()], options.names)
    if options.list:
        for job in jobs:
            print(f"{str(job.target):52}{job.source}")
        return

    with ThreadPoolExecutor(max(1, os.cpu_count() // 2)) as pool:
        worked = list(pool.map(bake, jobs))

    total = sum(path.stat().st_size for path in ASSETS.rglob("*.og[gv]"))
    print(f"All media: {total / 1e6:.1f} of {BUDGET_BYTES / 1e6:.0f} MB")
    if total > BUDGET_BYTES or not all(worked):
        sys.exit(1)


if __name__ == "__main__":
    main()
