#!/usr/bin/env python3
"""Plays the garden's whack-a-mole through the driver as a child would: it reads the host's talk and answers it, then
taps every mole that is up, as `look` shows them, and never a bomb; or, with --bomb, the first bomb it sees. It
prints the score, the coins before and after and the end talk, and can keep shots of each stage.

    tools/play/whack_player.py [--build build] [--seed 1] [--size 1280x720] [--bomb] [--shots DIR] [--replay]
"""

import argparse
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from app import App, Failure, returning_child  # noqa: E402

SCENE = "Metaverse_WhackAMole"
BOX = "DialogueBox/DialogueCanvas/TapArea/Fill"


def texts(look):
    return [t["text"] for t in look["texts"]]


def talk_until_answer(app, answer):
    """Taps the box through its lines until `answer` is offered, and answers it."""
    app.wait_until("the host's talk", lambda look: app.find(BOX, look))
    for _ in range(20):
        if app.find(answer):
            break
        app.tap(BOX)
        app.step(2.5)
    app.tap(answer)


def play(app, bomb, shots):
    talk_until_answer(app, "Vamos!")
    app.wait_until("the game", lambda look: app.find("GameCanvas/CloseButton", look), seconds=8)
    hits = 0
    shot_taken = False
    while True:
        look = app.look()
        if app.find(BOX, look):
            return hits, look
        for target in look["targets"]:
            name = target["name"]
            if name.endswith("MoleTemplate") or (bomb and name.endswith("BombTemplate")):
                app.tap_at(target["x"], target["y"])
                hits += name.endswith("MoleTemplate")
                if shots and not shot_taken:
                    app.ask("shot", path=str(Path(shots) / "hit.png"))
                    shot_taken = True
                break
        app.step(0.1)
        if app.seconds > 120:
            raise Failure("the game never ended")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--bomb", action="store_true", help="tap the first bomb")
    parser.add_argument("--replay", action="store_true", help="answer the end talk with a second game")
    parser.add_argument("--shots", help="a folder for the end talk's shot")
    options = parser.parse_args()
    with App(options.build, start=SCENE, size=options.size, seed=options.seed, store=returning_child(10)) as app:
        before = app.coins()
        hits, look = play(app, options.bomb, options.shots)
        app.step(3)
        look = app.look()
        if options.shots:
            app.ask("shot", path=str(Path(options.shots) / "end.png"))
        said = " ".join(texts(look))
        print(f"taps on moles {hits}; coins {before} -> {app.coins()}; the host: {said}")
        if options.replay:
            talk_until_answer(app, "De novo")
            app.step(2)
            print("again:", " ".join(texts(app.look())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
