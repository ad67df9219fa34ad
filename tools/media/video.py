"""Video: each recipe is a Python file whose frame(t) draws one moment as SVG."""

import runpy
import sys
from functools import partial

from job import ASSETS, MEDIA, Job, run

FOLDER = MEDIA / "video"
DEFAULTS = {"SIZE": (640, 360), "FPS": 24, "QUALITY": 6}

# The encoder drops frames that repeat the one before, so a video that ends on a still would come
# out too short. Two faint specks in a corner make the last frame count, on any colour.
END_MARK = """<g opacity="0.3"><rect width="2" height="4"/>
              <rect x="2" width="2" height="4" fill="white"/></g>"""


def make(recipe, path):
    width, height = recipe["SIZE"]
    # A recipe may draw in other units than the pixels of the video, as DRAWN = (1280, 720).
    drawn_width, drawn_height = recipe.get("DRAWN", recipe["SIZE"])
    fps = recipe["FPS"]
    opening = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
               f'viewBox="0 0 {drawn_width} {drawn_height}">')
    frames = round(recipe["SECONDS"] * fps)
    for index in range(frames):
        mark = END_MARK if index == frames - 1 else ""
        svg = f"{opening}{recipe['frame'](index / fps)}{mark}</svg>"
        picture = path.with_name(f"{index:05}.png")
        run("rsvg-convert", "-b", "black", "-o", picture, feed=svg.encode())
    run("ffmpeg", "-v", "error", "-framerate", fps, "-i", path.with_name("%05d.png"),
        "-pix_fmt", "yuv420p", "-c:v", "libtheora", "-q:v", recipe["QUALITY"], "-g", 2 * fps,
        "-fflags", "+bitexact", "-flags", "+bitexact", path)


def jobs():
    # Files that start with an underscore hold drawing code for the recipes to import.
    sys.path.append(str(FOLDER))
    for source in sorted(FOLDER.glob("[!_]*.py")):
        recipe = DEFAULTS | runpy.run_path(str(source))
        yield Job(source, ASSETS / "Video" / f"{source.stem}.ogv", partial(make, recipe))
