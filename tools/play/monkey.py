#!/usr/bin/python3
"""A child's hands: taps, double-taps, drags, types, presses back and goes on and off line, at random but by a seed.

Fails on a crash, a logged error, a negative balance or stock or a dead end. Seeds take turns to begin at a first
launch and at each scene; `--first N --seeds 1` replays one. Beside each, a second app on the same relay walks the
plaza, sits, dances and chats, and fails the seed as the first would.
"""

import argparse
import json
import math
import os
import random
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

from app import FRAME, ROOT, App, Failure, free_port, returning_child, scenes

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
            if negative := negative_stock(app):
                raise Failure(f"a negative stock: {negative}")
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


# The saved amounts of things a child has: boosters, lives, world items, bought outfits.
STOCK = {"amount", "Count", "currentLives", "Funds"}


def negative_stock(app):
    """The saved amounts below nought, by their key, in the save data and the candy game's coins."""
    found = []

    def walk(value, key=None):
        if isinstance(value, str) and value.startswith("{"):
            walk(json.loads(value))
        elif isinstance(value, dict):
            for name, member in value.items():
                walk(member, name)
        elif isinstance(value, list):
            for member in value:
                walk(member, key)
        elif key in STOCK and isinstance(value, (int, float)) and value < 0:
            found.append(f"{key} {value}")

    walk(app.ask("stored", key="user")["value"])
    candy = app.ask("stored", key="num_coins")["value"]
    if candy is not None and float(candy) < 0:
        found.append(f"num_coins {candy}")
    return found


class Companion(threading.Thread):
    """A second child in the plaza on the same relay, who walks, jumps, sits on a bench, dances and chats until told
    to stop. What fails it is kept for the seed."""

    PLAZA = "Metaverse_Plaza"

    def __init__(self, build, relay, seed):
        super().__init__(daemon=True)
        self.app = App(build, self.PLAZA, "1280x720", seed + 1000, returning_child(coins=300),
                       ("--world-server", relay))
        self.chance = random.Random(seed + 1000)
        self.stopping = threading.Event()
        self.failure = None
        self.sat = self.danced = self.chatted = 0
        # The most avatars it has seen at once, its own among them.
        self.met = 0

    def in_plaza(self, look):
        return look["active"] == self.PLAZA and self.app.find("Stick", look)

    def arrive(self):
        """Into the plaza, past the offer that it shows on the way in."""
        self.app.wait_until("the plaza's controls", lambda look: self.in_plaza(look) or self.close_offer(look), 90)

    def close_offer(self, look):
        close = self.app.find("OfferDialog/Panel/CloseButton", look)
        if close:
            self.app.tap_at(close["x"], close["y"])
        return False

    def walk(self, look):
        stick = self.app.find("Stick", look)
        centre = (stick["x"], stick["y"])
        turn = self.chance.uniform(0, 6.3)
        self.app.touch("down", centre, 1)
        end = (centre[0] + 70 * math.cos(turn), centre[1] + 70 * math.sin(turn))
        self.app.touch("move", end, 1)
        self.app.step(self.chance.uniform(0.5, 3))
        self.app.touch("up", end, 1)

    def jump(self):
        if jump := self.app.find("JumpButton"):
            self.app.tap_at(jump["x"], jump["y"])

    def choose(self, look, button, option):
        """Opens a panel of the interaction bar and taps one of its choices."""
        opener = self.app.find(f"InteractionPanel/{button}", look)
        if not opener:
            return 0
        self.app.tap_at(opener["x"], opener["y"])
        self.app.step(0.5)
        options = [t for t in self.app.look()["targets"] if t["name"].endswith(option)]
        if options:
            pick = self.chance.choice(options)
            self.app.tap_at(pick["x"], pick["y"])
            return 1
        return 0

    def turn(self):
        look = self.app.look()
        if self.app.find("OfferDialog/Panel/CloseButton", look):
            self.close_offer(look)
            self.app.step(1)
            return
        if not self.in_plaza(look):
            # A door or a dialog took it elsewhere: back, and to the plaza again.
            self.close_offer(look)
            self.app.press("back")
            self.app.step(1)
            if self.app.has_quit or self.app.look()["active"] != self.PLAZA:
                self.app.launch(self.PLAZA, returning_child(coins=300))
                self.arrive()
            return
        self.met = max(self.met, len(self.app.ask("find", name="Player")["found"]))
        if sit := self.app.find("Sentar", look):
            self.app.tap_at(sit["x"], sit["y"])
            self.sat += 1
            self.app.step(self.chance.uniform(1, 5))
            self.jump()
            return
        action = self.chance.choices(["walk", "jump", "dance", "chat"], [6, 1, 2, 2])[0]
        if action == "walk":
            self.walk(look)
        elif action == "jump":
            self.jump()
        elif action == "dance":
            self.danced += self.choose(look, "DanceButton", "DanceButtons/DanceButton")
        else:
            self.chatted += self.choose(look, "ChatButton", "MessageButton")
        self.app.step(self.chance.uniform(0.3, 2))

    def run(self):
        try:
            while self.failure is None and not self.stopping.is_set():
                self.turn()
        except Failure as failure:
            self.failure = failure
        except Exception as error:  # noqa: BLE001 -- a fault of the script, told with the seed
            self.failure = Failure(f"the companion's script: {error!r}")

    def finish(self):
        """Stops it, ends its app and raises what failed it."""
        self.stopping.set()
        self.join()
        try:
            if self.failure is None:
                self.app.close()
        finally:
            self.app.kill()
            self.app._folder.cleanup()
        if self.failure:
            raise Failure(f"the app beside it: {self.failure}")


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
            relay = f"127.0.0.1:{free_port()}"
            # The companion comes first and serves the relay inside itself, so that the monkey's relaunches keep it.
            companion = Companion(options.build, relay, seed)
            try:
                companion.arrive()
            except Failure as failure:
                companion.failure = failure
            companion.start()
            try:
                size = "1024x768" if seed % 3 == 2 else "1280x720"
                with App(options.build, start, size, seed, store, ("--world-server", relay)) as app:
                    monkey = Monkey(app, seed)
                    monkey.play(options.minutes * 60)
            finally:
                companion.finish()
            print(f"seed {seed} from {start or 'a first launch'}: {len(monkey.visited)} scenes; beside it "
                  f"{companion.sat} sittings, {companion.danced} dances, {companion.chatted} chats, "
                  f"{companion.met} avatars at once", flush=True)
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
