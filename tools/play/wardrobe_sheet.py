#!/usr/bin/python3
"""A contact sheet of every item of the world's wardrobe on the child's figure, from the front and from either side:
the developer's preview scene "Dev_WardrobePreview" (a row for each part, an item a figure, each on a stand that turns
a third of a turn a second), shot three times a second apart and laid side by side.

    tools/play/wardrobe_sheet.py [--out DIR] [--build DIR]

It writes wardrobe.png, and fails if the app logs an error.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
SIZE = "1920x1080"
VIEWS = ("front", "left", "back-right")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="sheets")
    parser.add_argument("--build", default=str(ROOT / "build"))
    options = parser.parse_args()
    out = Path(options.out)
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="kelvaro-wardrobe-") as folder:
        shots = [Path(folder) / f"{view}.png" for view in VIEWS]
        requests = []
        for index, shot in enumerate(shots):
            requests.append({"do": "step", "seconds": 1.02 if index == 0 else 1.0})
            requests.append({"do": "shot", "path": str(shot)})
        requests.append({"do": "look"})
        run = subprocess.run([Path(options.build) / "kelvaro-drive", "--size", SIZE, "--data-dir", Path(folder) / "data",
                              "--start", "Dev_WardrobePreview"], input="\n".join(map(json.dumps, requests)) + "\n",
                             capture_output=True, text=True, timeout=600)
        answers = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
        if run.returncode or not answers or answers[-1].get("errors"):
            print(run.stderr[-2000:], file=sys.stderr)
            return 1
        pictures = [Image.open(shot).convert("RGB") for shot in shots]
        width, height = pictures[0].size
        sheet = Image.new("RGB", (width * len(pictures), height + 60), (233, 228, 255))
        draw = ImageDraw.Draw(sheet)
        font = ImageFont.truetype(FONT, 34)
        for index, (view, picture) in enumerate(zip(VIEWS, pictures)):
            sheet.paste(picture, (index * width, 60))
            draw.text((index * width + 20, 12), view, fill=(77, 34, 173), font=font)
        sheet.save(out / "wardrobe.png")
        print(out / "wardrobe.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
