"""3D models: a `.model.py` source is run by Blender, one process each, and exported as glTF binary.

The source builds its model with the modelling library of content/lib (shapes, rig, clips). A result is kept in the cache
under the source's text, the text of every module that it imported last time, and the version of Blender.
"""

import functools
import json
import os
import shutil
import tempfile
from pathlib import Path

from . import places
from .cache import BakeError, cached, code_version, run

SUFFIX = ".model.py"
RUNNER = Path(__file__).with_name("modeller.py")
BLENDER = "blender"


@functools.cache
def _blender_version():
    found = shutil.which(BLENDER)
    if not found:
        raise BakeError(f"{BLENDER} is not installed; run tools/setup/install")
    status = os.stat(os.path.realpath(found))
    return status.st_size, status.st_mtime_ns


def _roots(sources):
    return {"content": Path(sources.content), "shared": places.CONTENT}


def _named(path, roots):
    """A module's file as (root, path below it), so that checkouts share what they have in common."""
    for root, folder in roots.items():
        if path.startswith(str(folder) + os.sep):
            return [root, os.path.relpath(path, folder)]
    return None


def _contents(name, roots):
    path = roots[name[0]] / name[1]
    return path.read_bytes() if path.is_file() else None


def bake(source, sources):
    """Returns the folder that holds model.glb and events.json."""
    roots = _roots(sources)
    origin = Path(source.origin)
    feature = Path(sources.content) / source.path.split("/")[0]
    imports = [origin.parent, feature / "parts", Path(sources.content) / "lib", places.CONTENT / "lib"]

    def remember(_):
        """Holds the modules that the source imported when it was last baked."""

    slot = cached(remember, "model", source.path) / "reads.json"
    try:
        reads = json.loads(slot.read_text())
    except (OSError, ValueError):
        reads = []
    made = []

    def inputs(names):
        return (source.text, [(name, _contents(name, roots)) for name in names], _blender_version(),
                code_version(RUNNER))

    def make(folder):
        if made:
            for name in ("model.glb", "events.json"):
                shutil.copyfile(made[0] / name, folder / name)
            return
        with tempfile.TemporaryDirectory() as scratch:
            script = Path(scratch) / posixbasename(source.path)
            script.write_text(source.text, "utf-8")
            command = [BLENDER, "-b", "--factory-startup", "--python-exit-code", "1", "--python", RUNNER, "--",
                       script, folder, *imports]
            environment = {**os.environ, "PYTHONHASHSEED": "0", "PYTHONUTF8": "1", "PYTHONDONTWRITEBYTECODE": "1"}
            try:
                run(*command, cwd=origin.parent, env=environment)
            except BakeError as error:
                report = folder / "error.txt"
                told = report.read_text().strip() if report.exists() else str(error)
                raise BakeError(told.replace(str(script), str(origin))) from None
            if not (folder / "model.glb").is_file():
                raise BakeError("Blender wrote no model")

    result = cached(make, *inputs(reads))
    if (result / "reads.json").is_file():
        found = [name for path in json.loads((result / "reads.json").read_text()) if (name := _named(path, roots))]
        grown = sorted({tuple(name) for name in reads} | {tuple(name) for name in found})
        if len(grown) != len(reads):
            # Kept under the larger list too, so that the next bake finds it.
            made.append(result)
            cached(make, *inputs([list(name) for name in grown]))
            scratch = slot.with_suffix(".writing")
            scratch.write_text(json.dumps(grown))
            scratch.replace(slot)
    return result


def posixbasename(path):
    return path.rsplit("/", 1)[-1]


def key_of(path):
    """The model's key: its path without `.model.py`."""
    return path[: -len(SUFFIX)]

