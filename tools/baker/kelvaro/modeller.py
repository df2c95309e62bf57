"""Runs one model source inside Blender, then writes what it built into a folder.

blender -b --factory-startup --python modeller.py -- SOURCE FOLDER IMPORT_FOLDER...

The folder receives model.glb, events.json (the clip events, which glTF cannot hold) and reads.json (the modules that the
source imported), or error.txt when the source is broken.
"""

import json
import os
import random
import runpy
import sys
import traceback


def main(script, folder, *import_folders):
    sys.path[:0] = import_folders
    random.seed(0)
    try:
        import shapes

        shapes.begin()
        runpy.run_path(script, run_name="__main__")
        shapes.save(folder)
    except BaseException as error:  # noqa: B036: SystemExit from a source is a failure too
        frames = [frame for frame in traceback.extract_tb(error.__traceback__)[1:] if "runpy" not in frame.filename]
        text = "".join(traceback.format_exception_only(error) + traceback.format_list(frames))
        with open(os.path.join(folder, "error.txt"), "w") as report:
            report.write(text)
        sys.stdout.flush()
        os._exit(1)
    modules = {getattr(module, "__file__", None) for module in list(sys.modules.values())}
    with open(os.path.join(folder, "reads.json"), "w") as reads:
        json.dump(sorted(os.path.abspath(path) for path in modules if path), reads)
    sys.stdout.flush()
    os._exit(0)


main(*sys.argv[sys.argv.index("--") + 1 :])
