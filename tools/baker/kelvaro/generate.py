"""Runs one generator, as a program of its own, and prints what it emitted and which files it looked at."""

import json
import os
import random
import runpy
import sys
import traceback

import kelvaro


def main(script, *import_folders):
    looked_at = set()

    def note(event, arguments):
        if event in ("open", "os.listdir", "os.scandir") and isinstance(arguments[0], (str, os.PathLike)):
            # Python's own search for modules lists folders too; that is no reason to run again.
            if event == "open" or "importlib" not in sys._getframe(1).f_code.co_filename:
                looked_at.add(os.path.abspath(arguments[0]))

    sys.path[:0] = import_folders
    report, sys.stdout = sys.stdout, sys.stderr
    random.seed(0)
    sys.addaudithook(note)
    try:
        runpy.run_path(script, run_name="__main__")
    except Exception as error:
        frames = [frame for frame in traceback.extract_tb(error.__traceback__)[1:] if "runpy" not in frame.filename]
        sys.exit("".join(traceback.format_exception_only(error) + traceback.format_list(frames)))
    # A module that was loaded from its compiled copy was never opened.
    looked_at.update(getattr(module, "__file__", None) or script for module in list(sys.modules.values()))
    json.dump({"emitted": kelvaro.emitted, "read": sorted(looked_at)}, report)


if __name__ == "__main__":
    main(*sys.argv[1:])
