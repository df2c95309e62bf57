#!/usr/bin/env python3
"""Climbs the castle's steps through the driver, steering the child by where `find` says it stands, until the win panel
shows; then "Continuar" goes back to the plaza. It can keep a shot of the panel.

    tools/play/castle_climb.py [--build build] [--size 1280x720] [--shots DIR]
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from app import App, Failure, driving_options, returning_child  # noqa: E402

SCENE = "Metaverse_Castle"


def where(app):
    found = app.ask("find", name="Player")["found"][0]
    return found["x"], found["y"], found["z"]


def hold(app, key, seconds, rest=0.4):
    app.ask("key", name=key, down=True)
    app.step(seconds)
    app.ask("key", name=key, down=False)
    app.step(rest)


def climb(app):
    """Lines the child up with the steps, then walks up them, jumping where it stops rising or going on."""
    last = None
    for _ in range(60):
        if app.find("Continuar"):
            return
        x, y, z = where(app)
        if abs(x) > 0.8:
            hold(app, "left" if x > 0 else "right", min(max(abs(x) / 90, 0.04), 0.15))
            continue
        if last and abs(z - last[2]) < 0.3 and abs(y - last[1]) < 0.3:
            app.ask("key", name="up", down=True)
            hold(app, "jump", 0.1, 0.2)
            app.ask("key", name="up", down=False)
            app.step(0.3)
        else:
            hold(app, "up", 0.05)
        last = (x, y, z)
    raise Failure(f"the child never reached the top; it stands at {where(app)}")


def main():
    options = driving_options(__doc__).parse_args()
    with App(options.build, start=SCENE, size=options.size, store=returning_child(100)) as app:
        app.step(6)
        climb(app)
        app.step(1.5)
        if options.shots:
            app.ask("shot", path=str(Path(options.shots) / "win.png"))
        app.tap("Continuar")
        look = app.wait_until("the plaza", lambda look: "Metaverse_Plaza" in look["scenes"] and look)
        print(f"won at the top; back in {look['scenes']}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
