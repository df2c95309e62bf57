#!/usr/bin/env python3
"""Two children in the plaza at one relay, through the driver: the first dances and says a phrase, and the second sees
both. It prints what the second one reads over the first one's head and can keep shots of each step.

    tools/play/world_peers.py [--build build] [--size 1280x720] [--shots DIR]
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from app import App, Failure, driving_options, free_port, returning_child  # noqa: E402

SCENE = "Metaverse_Plaza"
OFFERS = "OfferDialog/Panel/CloseButton"


def together(first, second, seconds):
    """Runs both apps side by side, a quarter of a second at a time."""
    for _ in range(int(seconds / 0.25)):
        first.step(0.25)
        second.step(0.25)


def shoot(app, shots, name):
    if shots:
        app.ask("shot", path=str(Path(shots) / f"{name}.png"))


def main():
    options = driving_options(__doc__).parse_args()
    relay = ["--world-server", f"127.0.0.1:{free_port()}"]
    child = {"build": options.build, "start": SCENE, "size": options.size, "store": returning_child(100)}
    with App(**child, seed=1, options=relay) as dancer, App(**child, seed=2, options=relay) as watcher:
        together(dancer, watcher, 8)
        for app in (dancer, watcher):
            if app.find(OFFERS):
                app.tap(OFFERS)
        together(dancer, watcher, 2)
        names = [t["text"] for t in watcher.look()["texts"]]
        shoot(watcher, options.shots, "watcher")

        dancer.tap("DanceButton")
        together(dancer, watcher, 1)
        dances = [t for t in dancer.look()["targets"] if t["name"].endswith("DanceButtons/DanceButton")]
        if len(dances) != 4:
            raise Failure(f"the dances panel offers {len(dances)} dances")
        dancer.tap_at(dances[1]["x"], dances[1]["y"])
        together(dancer, watcher, 1.2)
        shoot(watcher, options.shots, "watcher-sees-the-dance")

        dancer.tap("ChatButton")
        together(dancer, watcher, 1)
        phrases = [t for t in dancer.look()["targets"] if t["name"].endswith("MessageButton")]
        said = phrases[1]["text"]
        dancer.tap_at(phrases[1]["x"], phrases[1]["y"])
        together(dancer, watcher, 0.8)
        shoot(watcher, options.shots, "watcher-sees-the-phrase")
        seen = [t["text"] for t in watcher.look()["texts"]]
        print(f"names in the watcher's plaza: {names}; said: {said!r}; the watcher reads it: {said in seen}")
        return 0 if said in seen else 1


if __name__ == "__main__":
    sys.exit(main())
