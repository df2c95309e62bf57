#!/usr/bin/python3
"""Contact sheets of every baked 3D figure clip and prop, drawn by our own renderer: the child in each clip of the
shared rig, and the plaza's props, each on a stand that turns, seen from the front and from either side.

    tools/play/turntable.py [--out DIR] [--build DIR]

It drives the 3D test plaza's program (`--start Turntable` and `TurntableProps`) and writes turntable-clips.png and
turntable-props.png, with each cell named; it fails if the program logs an error.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
SIZE = (1280, 720)
# The stands turn a third of a turn a second.
VIEWS = {"front": 0.02, "left": 1.0, "right": 1.0}
CLIPS = "idle walk run jump fall land sit swim dance1 dance2 dance3 dance4 wave win lose".split()
PROPS = "Bench ToyChest Door Tree LampPost Fountain Ramp Steps Platform Cinema Shop GameRoom".split()
# By sheet: the stage, its stands in reading order, how many a row, and where their names go: the step between columns
# and the height of the first row's names and the step between rows, as shares of the picture.
STAGES = {
    "clips": ("Turntable", CLIPS, 5, (0.13, 0.34, 0.27)),
    "props": ("TurntableProps", PROPS, 4, (0.215, 0.33, 0.29)),
}
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def shots(program, stage, folder):
    requests = []
    for view, seconds in VIEWS.items():
        requests.append({"do": "step", "seconds": seconds})
        requests.append({"do": "shot", "path": str(folder / f"{stage}-{view}.png")})
    with tempfile.TemporaryDirectory(prefix="kelvaro-turntable-") as data:
        command = [program, "--drive", "--data-dir", data, "--size", "x".join(map(str, SIZE)), "--start", stage]
        done = subprocess.run(command, input="".join(json.dumps(r) + "\n" for r in requests), capture_output=True,
                              text=True, timeout=300)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
    failed = [answer for answer in answers if not answer.get("ok")]
    if done.returncode or failed or " error: " in done.stderr:
        sys.exit(f"{stage}: {failed or done.stderr.strip()}")
    return [Image.open(folder / f"{stage}-{view}.png").convert("RGB") for view in VIEWS]


def sheet(pictures, names, columns, places):
    """The views side by side, each cell of the grid named under the front view."""
    width, height = SIZE
    out = Image.new("RGB", (width * len(pictures), height + 40), "white")
    draw = ImageDraw.Draw(out)
    font = ImageFont.truetype(FONT, 18) if Path(FONT).exists() else ImageFont.load_default()
    for index, (picture, view) in enumerate(zip(pictures, VIEWS)):
        out.paste(picture, (index * width, 40))
        draw.text((index * width + 12, 10), view, fill="black", font=font)
    step, first, row = places
    for i, name in enumerate(names):
        x = width * (0.5 + (i % columns - (columns - 1) / 2) * step)
        y = 40 + height * (first + row * (i // columns))
        draw.text((x, y), name, fill="#4D22AD", font=font, anchor="mm")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=Path("sheets"))
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    program = options.build.resolve() / "stage3d-fixture"
    for label, (stage, names, columns, places) in STAGES.items():
        with tempfile.TemporaryDirectory() as folder:
            pictures = shots(program, stage, Path(folder))
        sheet(pictures, names, columns, places).save(options.out / f"turntable-{label}.png")
        print(options.out / f"turntable-{label}.png")


if __name__ == "__main__":
    main()
