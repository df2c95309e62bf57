#!/usr/bin/python3
"""Contact sheets of every baked 3D model and clip, drawn by our own renderer: the child in each clip of the shared rig,
the plaza's props, and every other model that the build baked, built-in or in a package, each on a stand that turns,
seen from the front and from either side.

    tools/play/turntable.py [--out DIR] [--build DIR] [--only WORD ...]

It drives the 3D test plaza's program (`--start Turntable`, `TurntableProps` and `TurntableModels`) and writes
turntable-clips.png, turntable-props.png and turntable-models-N.png, each cell named and fitted to a stand of one size
(a creature once for each of its clips), and prints the models that no sheet shows; it fails if the program logs an
error. The wardrobe's items are on tools/play/wardrobe_sheet.py's sheet, on the child.
"""

import argparse
import json
import math
import struct
import subprocess
import sys
import tempfile
import zipfile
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
# The models that other sheets show: the rig and the child's parts in every clip, the wardrobe on the child.
ELSEWHERE = ("Humanoid/Rig", "Stage3D/Avatar/", "World/Wardrobe/")
# The models sheets' stands: how many a row and a sheet, their spacing, and the camera's place and lens, as the program
# lays them out; the names go under each stand.
MODEL_COLUMNS, MODEL_ROWS = 5, 3
MODEL_SPACING = (10, 9)
MODEL_CAMERA = {"look": 3.6 - 9, "distance": 46, "height": 12, "fov": 40}


def baked_models(build):
    """Every model that the build baked, by key, with the names of the clips that its file holds."""
    content = build / "content"
    files = {}
    manifest = json.loads((content / "resources/manifest.json").read_text())
    for key, entry in manifest.items():
        if entry["type"] == "model":
            files[key] = (content / "resources" / entry["file"]).read_bytes
    for package in sorted((content / "server/packages").glob("*.zip")):
        archive = zipfile.ZipFile(package)
        for key, entry in json.loads(archive.read("manifest.json")).items():
            if entry["type"] == "model":
                files[key] = lambda archive=archive, name=entry["file"]: archive.read(name)
    models = {}
    for key, read in sorted(files.items()):
        data = read()
        length, = struct.unpack_from("<I", data, 12)
        document = json.loads(data[20:20 + length])
        models[key] = [clip.get("name", "") for clip in document.get("animations", [])]
    return models


def model_stands(models):
    """The stands of the models sheets: a key, or a key and a clip for each clip of a creature of its own rig."""
    stands = []
    for key, clips in models.items():
        if key.startswith(ELSEWHERE) or key.split("/")[0] == "Stage3D" and key.split("/")[-1] in PROPS:
            continue
        stands += [f"{key}@{clip}" for clip in clips] or [key]
    return stands


def model_labels(count):
    """Where each stand's name goes on a models sheet, in pixels: under the stand, as the camera sees it."""
    width, height = SIZE
    camera = MODEL_CAMERA
    pitch = math.atan2(camera["height"], camera["distance"])
    focal = height / 2 / math.tan(math.radians(camera["fov"] / 2))
    places = []
    for i in range(count):
        across = (i % MODEL_COLUMNS - (MODEL_COLUMNS - 1) / 2) * MODEL_SPACING[0]
        up = -(i // MODEL_COLUMNS) * MODEL_SPACING[1] - 0.9 - (camera["look"] + camera["height"])
        depth = camera["distance"] * math.cos(pitch) - up * math.sin(pitch)
        rise = up * math.cos(pitch) + camera["distance"] * math.sin(pitch)
        places.append((width / 2 + focal * across / depth, height / 2 - focal * rise / depth))
    return places


def shots(program, stage, folder, extra=()):
    requests = []
    for view, seconds in VIEWS.items():
        requests.append({"do": "step", "seconds": seconds})
        requests.append({"do": "shot", "path": str(folder / f"{stage}-{view}.png")})
    with tempfile.TemporaryDirectory(prefix="kelvaro-turntable-") as data:
        command = [program, "--drive", "--data-dir", data, "--size", "x".join(map(str, SIZE)), "--start", stage, *extra]
        done = subprocess.run(command, input="".join(json.dumps(r) + "\n" for r in requests), capture_output=True,
                              text=True, timeout=300)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
    failed = [answer for answer in answers if not answer.get("ok")]
    if done.returncode or failed or " error: " in done.stderr:
        sys.exit(f"{stage}: {failed or done.stderr.strip()}")
    return [Image.open(folder / f"{stage}-{view}.png").convert("RGB") for view in VIEWS]


def sheet(pictures, names, places):
    """The views side by side, each cell named under the front view at its place in pixels."""
    width, height = SIZE
    out = Image.new("RGB", (width * len(pictures), height + 40), "white")
    draw = ImageDraw.Draw(out)
    font = ImageFont.truetype(FONT, 18) if Path(FONT).exists() else ImageFont.load_default()
    for index, (picture, view) in enumerate(zip(pictures, VIEWS)):
        out.paste(picture, (index * width, 40))
        draw.text((index * width + 12, 10), view, fill="black", font=font)
    small = ImageFont.truetype(FONT, 14) if Path(FONT).exists() else font
    for name, (x, y) in zip(names, places):
        draw.text((x, 40 + y), name, fill="#4D22AD", font=small if len(name) > 14 else font, anchor="mm")
    return out


def grid_places(count, columns, places):
    """Where the names go on the fixed sheets: the step between columns, the height of the first row's names and the
    step between rows, as shares of the picture."""
    width, height = SIZE
    step, first, row = places
    return [(width * (0.5 + (i % columns - (columns - 1) / 2) * step), height * (first + row * (i // columns)))
            for i in range(count)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=Path("sheets"))
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--only", nargs="*", default=[], help="only the models sheets' stands whose keys hold a word")
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    program = options.build.resolve() / "stage3d-fixture"
    if not options.only:
        for label, (stage, names, columns, places) in STAGES.items():
            with tempfile.TemporaryDirectory() as folder:
                pictures = shots(program, stage, Path(folder))
            path = options.out / f"turntable-{label}.png"
            sheet(pictures, names, grid_places(len(names), columns, places)).save(path)
            print(path)
    models = baked_models(options.build.resolve())
    stands = [s for s in model_stands(models) if not options.only or any(w in s for w in options.only)]
    per_sheet = MODEL_COLUMNS * MODEL_ROWS
    for number, first in enumerate(range(0, len(stands), per_sheet), 1):
        chosen = stands[first:first + per_sheet]
        with tempfile.TemporaryDirectory() as folder:
            pictures = shots(program, "TurntableModels", Path(folder), ("--models", ",".join(chosen)))
        names = [stand.split("/")[-1] for stand in chosen]
        path = options.out / f"turntable-models-{number}.png"
        sheet(pictures, names, model_labels(len(chosen))).save(path)
        print(path, " ".join(chosen))
    shown = {stand.split("@")[0] for stand in stands} | {f"Stage3D/{prop}" for prop in PROPS}
    missing = [key for key in models if key not in shown and not key.startswith(ELSEWHERE)]
    if missing and not options.only:
        print("not shown:", " ".join(missing))


if __name__ == "__main__":
    main()
