"""Works the fixture's real window with a real mouse, under Xvfb, and listens to what OpenAL records."""

import array
import os
import subprocess
import sys
from pathlib import Path

from PIL import ImageGrab

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import xwindow  # noqa: E402

BUTTON = (422, 604)
LIST_MIDDLE = (1055, 330)
FILM_CORNER = (170, 185)


def play(program, folder, display):
    (folder / "alsoft.conf").write_text(f"[general]\nsample-type=int16\n[wave]\nfile={folder}/heard.wav\n")
    env = xwindow.environment(display, ALSOFT_DRIVERS="wave", ALSOFT_CONF=str(folder / "alsoft.conf"))
    app = subprocess.Popen([program, folder / "data"], env=env, stdout=subprocess.PIPE, text=True)

    def mouse(*words):
        subprocess.run(["xdotool", *map(str, words)], env=env, check=True)

    def next_event():
        return app.stdout.readline().strip()

    try:
        assert next_event() == "ready"
        before = ImageGrab.grab(xdisplay=display)
        mouse("mousemove", *BUTTON, "click", 1)
        assert next_event() == "clicked"
        assert {next_event(), next_event()} == {"spun", "film ended"}
        after = ImageGrab.grab(xdisplay=display)
        assert after.getpixel(FILM_CORNER) != before.getpixel(FILM_CORNER), "the film is not on the screen"
        if "FIXTURE_SHOT" in os.environ:
            after.save(os.environ["FIXTURE_SHOT"])

        mouse("mousemove", *LIST_MIDDLE, "click", 1)
        first = next_event()
        assert first.startswith("row")
        # A press on a list that is still gliding may only stop it, so click twice.
        mouse("click", "--repeat", 4, "--delay", 20, 5, "sleep", 1, "click", "--repeat", 2, "--delay", 300, 1)
        second = next_event()
        assert second.startswith("row") and second != first, "the wheel did not scroll the list"

        mouse("key", "Escape")
        assert app.wait() == 0
    finally:
        app.kill()

    recording = (folder / "heard.wav").read_bytes()
    samples = array.array("h", recording[1024:len(recording) // 2 * 2])
    assert max(samples) > 1000, "the recording is silent"


xwindow.run(play)
