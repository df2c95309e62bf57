"""A fixture's real window under Xvfb: the server, and the environment that a program and xdotool need there."""

import os
import subprocess
import sys
import tempfile
from pathlib import Path


def environment(display, **more):
    """The variables that put a program's window and xdotool's clicks on `display`."""
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", **more)
    # Under the address sanitizer, the leak check at exit walks the threads' dynamic TLS. With a real X11 window, this
    # compiler's sanitizer misreads a block there and crashes itself more often than not. Leaks are still looked for.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "intercept_tls_get_addr=0"]))
    return env


def run(play):
    """Starts a virtual screen of 1280x720 and calls `play(program, folder, display)` with the program named on the
    command line and an empty folder of its own."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, text=True)
    try:
        with tempfile.TemporaryDirectory() as folder:
            play(sys.argv[1], Path(folder), ":" + server.stdout.readline().strip())
    finally:
        server.terminate()
