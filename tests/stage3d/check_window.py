"""Plays the 3D test plaza in a real window with a real mouse and keyboard, under Xvfb."""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageChops, ImageGrab


def play(program, folder, display):
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null")
    # As for the flat fixture: the sanitizer's leak check misreads the X11 driver's thread storage at exit.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "intercept_tls_get_addr=0"]))
    app = subprocess.Popen([program, "--data-dir", folder / "data"], env=env, stdout=subprocess.PIPE, text=True)

    def act(*words):
        subprocess.run(["xdotool", *map(str, words)], env=env, check=True)

    def next_event():
        return app.stdout.readline().strip()

    try:
        ready = next_event().split()
        assert ready[0] == "ready", ready
        chest = ready[1:3]
        before = ImageGrab.grab(xdisplay=display)
        act("mousemove", *chest, "click", 1)
        assert next_event() == "chest opened"

        act("keydown", "Up", "sleep", "0.8", "keyup", "Up")
        assert next_event() == "walked"
        time.sleep(0.3)
        act("key", "space")
        assert next_event() == "jumped"
        time.sleep(1)
        after = ImageGrab.grab(xdisplay=display)
        changed = ImageChops.difference(before.convert("RGB"), after.convert("RGB")).getbbox()
        assert changed, "the view did not follow the child"
        if "FIXTURE_SHOT" in os.environ:
            after.save(os.environ["FIXTURE_SHOT"])

        act("key", "Escape")
        assert app.wait(timeout=30) == 0
    finally:
        app.kill()


def main():
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, text=True)
    try:
        with tempfile.TemporaryDirectory() as folder:
            play(sys.argv[1], Path(folder), ":" + server.stdout.readline().strip())
    finally:
        server.terminate()


main()
