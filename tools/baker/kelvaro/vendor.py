"""The pictures and the typeface that come from npm."""

import difflib
import functools
import json
import os
import shutil

from . import places
from .cache import BakeError, cached, run

FONT_WEIGHTS = (300, 400, 500, 600, 700)
EMOJI_SIZE = 32


def _module(path):
    if not places.NPM_MODULES.is_dir():
        run(places.REPOSITORY / "tools/setup/install", "--npm-only")
    return places.NPM_MODULES / path


@functools.cache
def _emoji_folder():
    def split(folder):
        # The collection is one 100 MB document: far too slow to read on every bake.
        collection = json.loads(_module("@iconify-json/fluent-emoji/icons.json").read_bytes())
        for name, icon in collection["icons"].items():
            (folder / name).write_text(icon["body"])
        for name, alias in collection.get("aliases", {}).items():
            (folder / name).symlink_to(alias["parent"])

    return cached(split, places.NPM_VERSION)


def emoji_names():
    return sorted(os.listdir(_emoji_folder()))


def emoji(name):
    """The picture as an SVG document."""
    path = _emoji_folder() / name
    if not path.is_file():
        names = emoji_names()
        near = difflib.get_close_matches(name, names, 4) + sorted((n for n in names if name in n), key=len)[:4]
        raise BakeError(f"there is no emoji '{name}' (near it: {', '.join(dict.fromkeys(near)) or 'nothing'})")
    return f'<svg viewBox="0 0 {EMOJI_SIZE} {EMOJI_SIZE}" stroke="none" stroke-width="1">{path.read_text()}</svg>'


@functools.cache
def _font_folder():
    def unpack(folder):
        for weight in FONT_WEIGHTS:
            packed = folder / f"{weight}.woff2"
            shutil.copyfile(_module(f"@fontsource/fredoka/files/fredoka-latin-{weight}-normal.woff2"), packed)
            run("woff2_decompress", packed)
            packed.unlink()
        # Whatever family a drawing asks for, it gets ours, and never one of the machine's.
        (folder / "fonts.conf").write_text(
            '<fontconfig><dir prefix="relative">.</dir><cachedir prefix="xdg">kelvaro/fontconfig</cachedir>'
            '<match target="scan"><edit name="family" mode="assign_replace"><string>Fredoka</string></edit></match>'
            "</fontconfig>"
        )

    return cached(unpack, places.NPM_VERSION)


def font(weight):
    if weight not in FONT_WEIGHTS:
        raise BakeError(f"the weight must be one of {FONT_WEIGHTS}")
    return _font_folder() / f"{weight}.ttf"


def font_environment():
    return {**os.environ, "FONTCONFIG_FILE": str(_font_folder() / "fonts.conf")}
