#!/usr/bin/python3
"""Bakes the text sources of content/ into resources, packages and the server's folder. See docs/content.md."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from kelvaro import places
from kelvaro.output import Output


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, default=places.CONTENT, metavar="DIR")
    parser.add_argument("--out", type=Path, default=places.REPOSITORY / "build/content", metavar="DIR")
    options = parser.parse_args()
    content = options.content.resolve()

    with Output(options.out.resolve(), watched={content, places.CONTENT, places.BAKER}) as output:
        if output.is_current():
            return 0
        # Imported late: numpy alone takes longer to load than a run with nothing to do.
        from kelvaro import build, cache

        try:
            changed = output.replace_with(build.bake(content))
        except cache.BakeError as error:
            print(error, file=sys.stderr)
            return 1
        cache.prune()
        print(f"Baked content: {changed} files changed.")
        return 0


if __name__ == "__main__":
    sys.exit(main())
