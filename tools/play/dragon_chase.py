#!/usr/bin/env python3
"""Runs the dragon's level through the driver as a child would with the keys (forward, sideways towards the next block,
one jump from the far edge of each), and keeps a strip of shots from the moment the dragon is out: its rise, the roar
and the chase. A contact sheet of them shows whether the dragon stays in view behind the child.

    tools/play/dragon_chase.py [--build build] [--size 1280x720] [--shots DIR] [--every 0.5] [--count 16]
"""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from app import App, Failure, returning_child  # noqa: E402

SCENE = "LF_ParkourDragon"
WIDE = ("Checkpoint", "Wall", "FinalGem")


def found(app, name):
    return [(f["x"], f["y"], f["z"]) for f in app.ask("find", name=name)["found"]]


def course(app):
    """The blocks along the course, nearest the start first (it runs towards -z), each with its length."""
    blocks = []
    for block in found(app, "Block"):
        if not any(abs(b[0] - block[0]) < 0.1 and abs(b[2] - block[2]) < 0.1 for b in blocks):
            blocks.append(block)
    blocks.sort(key=lambda b: -b[2])
    wide = [at[2] for name in WIDE for at in found(app, name)]
    lengths = [24.0 if i == 0 else 16.0 if any(abs(z - b[2]) < 1 for z in wide) else 9.0 for i, b in enumerate(blocks)]
    return blocks, lengths


def run(app, every, count, shots):
    blocks, lengths = course(app)
    held = set()

    def hold(key, down):
        if down != (key in held):
            app.ask("key", name=key, down=down)
            (held.add if down else held.discard)(key)

    jumped = None
    taken, since = 0, 0.0
    for _ in range(900):
        player = found(app, "Player")[0]
        on = max([i for i, b in enumerate(blocks) if player[2] <= b[2] + lengths[i] / 2 + 0.5] or [0])
        following = min(on + 1, len(blocks) - 1)
        far = blocks[on][2] - lengths[on] / 2
        sideways = (blocks[following] if player[2] < far + 6 else blocks[on])[0] - player[0]
        hold("left", sideways > 0.5)
        hold("right", sideways < -0.5)
        hold("up", True)
        if following != on and player[2] < far + 1.8 and player[1] > blocks[on][1] and jumped != on:
            app.press("jump")
            jumped = on
        app.step(0.1)
        if found(app, "DragonFlight"):
            since += 0.1
            if since >= every - 1e-6:
                since = 0
                app.ask("shot", path=str(shots / f"chase{taken:02}.png"))
                taken += 1
                if taken == count:
                    return
    raise Failure(f"the chase gave {taken} shots of {count}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--shots", default="chase-shots")
    parser.add_argument("--every", type=float, default=0.5)
    parser.add_argument("--count", type=int, default=16)
    args = parser.parse_args()
    shots = Path(args.shots)
    shots.mkdir(parents=True, exist_ok=True)
    with App(args.build, start=SCENE, size=args.size, store=returning_child()) as app:
        app.step(3)
        run(app, args.every, args.count, shots)
    print(f"{args.count} shots in {shots}")


if __name__ == "__main__":
    main()
