"""Packs the sprites of one folder into texture pages."""

import json
import struct
from dataclasses import dataclass, field
from pathlib import Path

import numpy
from PIL import Image

from .cache import BakeError, cached
from .svg import numbers

PAGE_SIDE = 1024
MIP_LEVELS = 3
# Cells start and end on this grid, so that no texel of the smallest level mixes two sprites.
GRID = 1 << (MIP_LEVELS - 1)
PADDING = 4
KEPT_MARGIN = 2
LARGEST_SHARED_AREA = 640 * 640


@dataclass
class Sprite:
    """A rendered drawing, and the part of its manifest entry that does not depend on the packing."""

    picture: Path
    trim: bool
    entry: dict


def sprite(drawing):
    border = numbers(drawing.root.get("data-border", "0"))
    if len(border) not in (1, 2, 4):
        raise BakeError("data-border takes 'all', 'sides ends' or 'left top right bottom'")
    border *= 4 // len(border)
    if border[0] + border[2] > drawing.size[0] or border[1] + border[3] > drawing.size[1]:
        raise BakeError("data-border is larger than the picture")
    pivot = numbers(drawing.root.get("data-pivot", "0.5 0.5"))
    if len(pivot) != 2:
        raise BakeError("data-pivot takes two fractions, x and y")
    trim = drawing.root.get("data-trim") != "false" and not any(border)
    return Sprite(drawing.render(), trim, {"type": "sprite", "size": drawing.size, "border": border, "pivot": pivot})


def pack(sprites):
    """Takes sprites by key. Returns their manifest entries by key, and the pages by file name."""

    def write_pages(folder):
        cutouts = [_Cutout(key, sprite) for key, sprite in sorted(sprites.items())]
        entries = {}
        for number, page in enumerate(_arrange(cutouts)):
            entries.update(page.write(folder / f"atlas-{number}.tex"))
        (folder / "entries.json").write_text(json.dumps(entries))

    inputs = [(key, item.picture.parent.name, item.trim, item.entry) for key, item in sorted(sprites.items())]
    folder = cached(write_pages, inputs)
    return json.loads((folder / "entries.json").read_text()), {page.name: page for page in folder.glob("*.tex")}


class _Cutout:
    """What is left of a sprite after trimming, premultiplied."""

    def __init__(self, key, sprite):
        image = Image.open(sprite.picture).convert("RGBA")
        width, height = image.size
        alpha = image.getchannel("A")
        left, top, right, bottom = 0, 0, width, height
        if sprite.trim:
            box = alpha.getbbox() or (0, 0, 1, 1)
            left, top = max(box[0] - KEPT_MARGIN, 0), max(box[1] - KEPT_MARGIN, 0)
            right, bottom = min(box[2] + KEPT_MARGIN, width), min(box[3] + KEPT_MARGIN, height)
        self.key = key
        self.pixels = numpy.asarray(image.crop((left, top, right, bottom)).convert("RGBa"))
        self.width, self.height = right - left, bottom - top
        self.cell = [-(-(side + 2 * PADDING) // GRID) * GRID for side in (self.width, self.height)]
        self.entry = {**sprite.entry, "content": [left / width, 1 - bottom / height, right / width, 1 - top / height]}
        if alpha.getextrema()[0] == 255:
            self.entry["opaque"] = True

    def is_big(self):
        return max(self.cell) > PAGE_SIDE or self.width * self.height > LARGEST_SHARED_AREA

    def placed(self, file, x, y, page_width, page_height):
        uv = [x / page_width, y / page_height, (x + self.width) / page_width, (y + self.height) / page_height]
        return {**self.entry, "file": file.name, "uv": uv}


@dataclass
class _OwnPage:
    cutout: _Cutout

    def write(self, file):
        _write_texture(file, self.cutout.pixels, 1)
        return {self.cutout.key: self.cutout.placed(file, 0, 0, self.cutout.width, self.cutout.height)}


@dataclass
class _SharedPage:
    """Fills from the top. `skyline` is how far down each grid column is taken."""

    skyline: numpy.ndarray = field(default_factory=lambda: numpy.zeros(PAGE_SIDE // GRID, int))
    cells: list = field(default_factory=list)

    def add(self, cutout):
        columns = cutout.cell[0] // GRID
        tops = numpy.lib.stride_tricks.sliding_window_view(self.skyline, columns).max(axis=1)
        column = int(tops.argmin())
        top = int(tops[column])
        if top + cutout.cell[1] > PAGE_SIDE:
            return False
        self.skyline[column : column + columns] = top + cutout.cell[1]
        self.cells.append((cutout, column * GRID, top))
        return True

    def write(self, file):
        width = max(x + cutout.cell[0] for cutout, x, _ in self.cells)
        height = int(self.skyline.max())
        pixels = numpy.zeros((height, width, 4), numpy.uint8)
        entries = {}
        for cutout, x, y in self.cells:
            across, down = cutout.cell
            edges = (PADDING, down - cutout.height - PADDING), (PADDING, across - cutout.width - PADDING), (0, 0)
            pixels[y : y + down, x : x + across] = numpy.pad(cutout.pixels, edges, mode="edge")
            entries[cutout.key] = cutout.placed(file, x + PADDING, y + PADDING, width, height)
        _write_texture(file, pixels, MIP_LEVELS)
        return entries


def _arrange(cutouts):
    shared = []
    for cutout in sorted((item for item in cutouts if not item.is_big()), key=lambda item: -item.cell[1]):
        if not any(page.add(cutout) for page in shared):
            shared.append(_SharedPage())
            shared[-1].add(cutout)
    return shared + [_OwnPage(cutout) for cutout in cutouts if cutout.is_big()]


def _write_texture(file, pixels, levels):
    height, width, _ = pixels.shape
    image = Image.frombytes("RGBa", (width, height), pixels.tobytes())
    with open(file, "wb") as texture:
        texture.write(b"KTEX" + struct.pack("<3I", width, height, levels))
        for level in range(levels):
            texture.write(image.reduce(1 << level).tobytes())
