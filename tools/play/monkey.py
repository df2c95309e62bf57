#!/usr/bin/python3
"""A child's hands: taps, double-taps, drags, types, presses back and goes on and off line, at random but by a seed.

Fails on a crash, a logged error, a negative balance or a dead end. Seeds take turns to begin at a first launch and at
each scene; `--first N --seeds 1` replays one.
"""

import argparse
import os
import random
import sys
from concurrent.futures import ThreadPoolExecutor

from app import FRAME, ROOT, App, Failure, returning_child, scenes

TEXTS = ["Lia", "ação & cia", '"\\', "<b>oi</b>", "../..", "💎", "9" * 40, " "]
KEYS = ["left", "right", "up", "down", "submit", "jump", "backspace"]
# How long the screen may stay the same before every way out is tried.
PATIENCE = 45


class Monkey:
    def __init__(self, app, seed):
        self.app = app
        self.chance = random.Random(seed)
        self.visited = set()

    def point(self):
        return [self.chance.uniform(0, side) for side in self.app.size]

    def target(self, look):
        if not look["targets"]:
            return self.point()
        target = self.chance.choice(look["targets"])
        return target["x"], target["y"]

    def tap(self, look):
        self.app.tap_at(*self.target(look))

    def tap_anywhere(self, _):
        self.app.tap_at(*self.point())

    def double_tap(self, look):
        point = self.target(look)
        for _ in range(self.chance.choice([2, 2, 3])):
            self.app.tap_at(*point)

    def two_fingers(self, look):
        points = [self.target(look), self.target(look)]
        for phase in ("down", "up"):
            self.app.ask("touch", phase=phase, x=points[1][0], y=points[1][1], finger=1)
            self.app.touch(phase, points[0])

    def drag(self, look):
        self.app.drag(self.target(look), self.point(), self.chance.randint(2, 12))

    def type(self, _):
        self.app.ask("type", text=self.chance.choice(TEXTS))
        self.app.press(self.chance.choice(KEYS))

    def back(self, _):
        self.app.press("back")

    def connection(self, _):
        self.app.ask("device", online=self.chance.random() < 0.7)

    def wait(self, _):
        self.app.step(self.chance.uniform(1, 6))

    WEIGHTS = {tap: 50, tap_anywhere: 6, double_tap: 12, two_fingers: 4, drag: 15, type: 4, back: 2, connection: 2, wait: 3}

    @staticmethod
    def state(look):
        return look["scenes"], look["overlay"], sorted(target["name"] for target in look["targets"])

    def check_way_out(self, look):
        """Tries every target, a slide across the screen and the back key, and gives each time to work."""
        app, before = self.app, self.state(look)
        attempts = [lambda t=target: app.tap_at(t["x"], t["y"]) for target in look["targets"]]
        attempts += [lambda t=target: app.drag((t["x"], t["y"]), (app.size[0] - 1, t["y"])) for target in look["targets"]]
        for attempt in attempts + [lambda: app.press("back"), lambda: app.step(25)]:
            attempt()
            for _ in range(4):
                app.step(0.5)
                if app.has_quit or self.state(app.look()) != before:
                    return
        raise Failure(f"a dead end: {before}")

    def play(self, seconds):
        app, state, changed = self.app, None, 0
        while app.seconds < seconds:
            look = app.look()
            self.visited.update(look["scenes"])
            if app.coins() < 0:
                raise Failure(f"the balance is {app.coins()}")
            if app.has_quit:
                seconds -= app.seconds
                app.launch()
                state = None
                continue
            if self.state(look) != state:
                state, changed = self.state(look), app.seconds
            elif app.seconds - changed > PATIENCE:
                self.check_way_out(look)
                state = None
                continue
            action, = self.chance.choices(list(self.WEIGHTS), self.WEIGHTS.values())
            action(self, look)
            app.step(self.chance.choice([FRAME, 0.1, 0.3, 0.6, 1.2]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default=ROOT / "build")
    parser.add_argument("--first", type=int, default=0, help="the first seed")
    parser.add_argument("--seeds", type=int, help="how many; by default one for each beginning")
    parser.add_argument("--minutes", type=float, default=5, help="simulated, for each seed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    starts = [None] + scenes(options.build)

    def run(seed):
        start = starts[seed % len(starts)]
        try:
            # A child who begins further in has been here before, and has coins to spend.
            store = returning_child(coins=random.Random(seed).choice([0, 300, 50000])) if start else None
            with App(options.build, start, "1024x768" if seed % 3 == 2 else "1280x720", seed, store) as app:
                monkey = Monkey(app, seed)
                monkey.play(options.minutes * 60)
            print(f"seed {seed} from {start or 'a first launch'}: {len(monkey.visited)} scenes", flush=True)
            return True
        except Failure as failure:
            print(f"seed {seed} from {start or 'a first launch'} FAILED: {failure}", flush=True)
            return False

    with ThreadPoolExecutor(options.jobs) as pool:
        passed = list(pool.map(run, range(options.first, options.first + (options.seeds or len(starts)))))
    print(f"{sum(passed)} of {len(passed)} seeds passed")
    return 0 if all(passed) else 1


if __name__ == "__main__":
    sys.exit(main())
