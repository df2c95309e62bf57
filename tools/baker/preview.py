#!/usr/bin/python3
"""Draws sources onto one contact sheet, without the app, or searches the emoji by name."""

import argparse
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw, ImageFont

from kelvaro import places, vendor
from kelvaro.cache import BakeError, for_each
from kelvaro.sources import Source, Sources
from kelvaro.story import Story
from kelvaro.svg import Drawing

SHEET_WIDTH = 1920
SMALLEST_CELL = 160
CAPTION_HEIGHT = 22
GAP = 8
MOST_EMOJI = 120
STORY_FRAMES = 6


def chosen_sources(paths):
    """The content folder's sources, and those of them that come from the given files and folders."""
    content = next((folder for folder in (paths[0], *paths[0].parents) if folder.name == "content"), places.CONTENT)
    sources = Sources(content)
    return sources, [
        source
        for source in sources
        if any(
            Path(source.origin).is_relative_to(path) or (content / source.path).is_relative_to(path) for path in paths
        )
    ]


def matching_emoji(words):
    names = vendor.emoji_names()
    plain = [name for name in names if not name.endswith(("-light", "-dark", "-medium")) or name.count("-") < 2]
    found = [name for name in names if name in words or (any(word in name for word in words) and name in plain)]
    print(" ".join(found))
    text = '<svg width="224" height="224"><use href="emoji:{}" width="224"/></svg>'
    return [Source(f"{name}.svg", text.format(name), name) for name in found[:MOST_EMOJI]]


def pictures_of(source, sources):
    if source.kind == ".svg":
        return [(Path(source.path).stem, Image.open(Drawing(source.text, sources).render()).convert("RGBA"))]
    if source.kind == ".story":
        story = Story(source, sources)
        times = [story.seconds * (number + 0.5) / STORY_FRAMES for number in range(STORY_FRAMES)]
        return [(f"{Path(source.path).stem} {time:.1f} s", story.frame(time).convert("RGBA")) for time in times]
    return []


def contact_sheet(pictures, background):
    columns = min(math.ceil(math.sqrt(len(pictures) * 1.3)), len(pictures), SHEET_WIDTH // SMALLEST_CELL)
    width = max(min(SHEET_WIDTH // columns, max(image.width for _, image in pictures) + GAP), SMALLEST_CELL)
    for _, image in pictures:
        image.thumbnail((width - GAP, SHEET_WIDTH // columns), Image.LANCZOS)
    rows = [pictures[start : start + columns] for start in range(0, len(pictures), columns)]
    heights = [max(image.height for _, image in row) + CAPTION_HEIGHT + GAP for row in rows]
    sheet = Image.new("RGBA", (width * columns, sum(heights)), background)
    pen, font = ImageDraw.Draw(sheet), ImageFont.truetype(str(vendor.font(500)), 15)
    top = 0
    for row, height in zip(rows, heights):
        for column, (name, image) in enumerate(row):
            sheet.alpha_composite(image, (column * width + (width - image.width) // 2, top + GAP))
            pen.text(((column + 0.5) * width, top + height - 2), name, "black", font, anchor="md")
        top += height
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", nargs="*", type=Path, help="sources, generators or folders")
    parser.add_argument("--emoji", nargs="+", metavar="WORD", help="print the names that hold any of these words")
    parser.add_argument("--background", default="#B9C4DC", metavar="COLOUR")
    parser.add_argument("-o", "--out", type=Path, metavar="PNG", help="default: build/preview.png; none for --emoji")
    options = parser.parse_args()
    if options.emoji:
        sources, chosen = None, matching_emoji(options.emoji)
        if not options.out:
            return
    elif options.paths:
        sources, chosen = chosen_sources([path.resolve() for path in options.paths])
    else:
        parser.error("name some sources, or --emoji")
    pictures = sum(for_each(lambda source: pictures_of(source, sources), chosen), [])
    if not pictures:
        raise BakeError("There are no pictures there.")
    out = options.out or places.REPOSITORY / "build/preview.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    contact_sheet(pictures, options.background).save(out)
    print(out)


if __name__ == "__main__":
    try:
        main()
    except BakeError as error:
        sys.exit(str(error))
