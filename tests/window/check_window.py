"""Works the fixture's real window with a real mouse, under Xvfb, and listens to what OpenAL records."""

import array
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import ImageGrab

BUTTON = (422, 604)
LIST_MIDDLE = (1055, 330)
FILM_CORNER = (170, 185)


def play(program, folder, display):
    (folder / "alsoft.conf").write_text(f"[general]\nsample-type=int16\n[wave]\nfile={folder}/heard.wav\n")
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="wave",
               ALSOFT_CONF=str(folder / "alsoft.conf"))
    # Under the address sanitizer, the leak check at exit walks the threads' dynamic TLS. With a real X11 window, this
    # compiler's sanitizer misreads a block there and crashes itself more often than not. Leaks are still looked for.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "intercept_tls_get_addr=0"]))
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


def main():
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, text=True)
    try:
        with tempfile.TemporaryDirectory() as folder:
            play(sys.argv[1], Path(folder), ":" + server.stdout.readline().strip())
    finally:
        server.terminate()


main()
