"""Plays the 3D test plaza in a real window with a real mouse and keyboard, under Xvfb."""

import os
import subprocess
import sys
import time
from pathlib import Path

from PIL import ImageChops, ImageGrab

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import xwindow  # noqa: E402


def play(program, folder, display):
    env = xwindow.environment(display, ALSOFT_DRIVERS="null")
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


xwindow.run(play)
