#!/usr/bin/python3
"""The app's speed and memory as a child meets them, through kelvaro-drive at 1280x720 with its real pictures and sound.

Prints one table: launch to the first frame, frames while each scene is played, the frames around scene changes and
dialogs, peak memory, and growth over trips from home to a game and back. Frames are real milliseconds of fully drawn
frames (`frames` in docs/driver.md); memory is the process's resident set from /proc.

    tools/bench/speed.py [--build build] [--trips 50] [--launches 7]
"""

import argparse
import os
import random
import re
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "play"))
from app import App, Failure, returning_child, scenes  # noqa: E402

SIZE = "1280x720"
# Frames that a scene gets to open, and to settle after each tap.
OPENING_FRAMES = 60
FRAMES_AFTER_TAP = 45
TAPS_PER_SCENE = 10
# What a child taps to go from home to the avatar maker and back, and the scene that each tap leads to.
TRIP = (("Jogos", "HomeScene"), ("HappinessIsland", "AvatarScene"), ("BackButton", "HomeScene"))
# Targets that would leave the app or only go back; the walk is about what each scene does.
LEAVING = ("CallButton", "LockButton")


def for_testers(scene):
    """The testers' panel and the scenes behind it, which a password keeps from children: timed, but apart."""
    return scene == "DevelopmentPanel" or scene.startswith("Test_")


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(len(ordered) * share))]


def state(look):
    """What stands on the screen: the scenes, the active one, and what is in front (the device's overlays and the app's
    own dialogs, named "...Dialog" at the root of their targets)."""
    roots = {target["name"].split("/")[0] for target in look["targets"]}
    dialogs = sorted(root for root in roots if "Dialog" in root)
    return look["scenes"], look["active"], look["overlay"] or "+".join(dialogs) or None


class Figures:
    def __init__(self):
        self.played = {}  # scene: ms of frames in which nothing opened or closed
        self.changes = []  # (ms, what) of frames in a block where a scene or dialog opened or closed
        # The first frame of a process: it also makes the graphics context, which the driver leaves until the first
        # drawing and the app makes before it loads anything. Launch times it as a whole.
        self.first = {}
        self.peak_home = 0
        self.peak = (0, "")

    def frames(self, app, count, changed_from=None):
        """Runs frames and files them as played or as a change, by what the screen shows before and after."""
        before = changed_from or state(app.look())
        milliseconds = app.ask("frames", count=count)["ms"]
        after = state(app.look())
        if changed_from is not None or after != before:
            self.changes += [(ms, f"{before[1]}/{before[2]} to {after[1]}/{after[2]}") for ms in milliseconds]
        else:
            self.played.setdefault(after[1], []).extend(milliseconds)
        return after

    def tap(self, app, target, count):
        """A press and its release, each in a drawn frame, then `count` frames: all of them timed and filed."""
        before = state(app.look())
        app.ask("touch", phase="down", x=target["x"], y=target["y"])
        pressed = app.ask("frames", count=1)["ms"]
        app.ask("touch", phase="up", x=target["x"], y=target["y"])
        milliseconds = pressed + app.ask("frames", count=count)["ms"]
        after = state(app.look())
        if after != before:
            self.changes += [(ms, f"{before[1]}/{before[2]} to {after[1]}/{after[2]}") for ms in milliseconds]
        else:
            self.played.setdefault(after[1], []).extend(milliseconds)

    def memory(self, app, where):
        peak = app.megabytes("VmHWM")
        if peak > self.peak[0]:
            self.peak = (peak, where)
        return peak


def launches(build, count):
    """Seconds from starting the process to the answer that the first frame is drawn, on the same device each time."""
    seconds = []
    renderer = None
    with App(build, size=SIZE, store=returning_child(500)) as app:
        for _ in range(count + 1):  # The first is cold.
            start = time.monotonic()
            app.launch(None, returning_child(500))
            app.ask("frames", count=1)
            seconds.append(time.monotonic() - start)
            renderer = renderer or re.search(r"Drawing with (.*)", app.log_tail())
            app.close()
    return seconds[1:], renderer.group(1) if renderer else "unknown"


def play_scene(build, name, figures, chance):
    with App(build, start=name, size=SIZE, store=returning_child(500)) as app:
        figures.first[name] = app.ask("frames", count=1)["ms"][0]
        figures.frames(app, OPENING_FRAMES, changed_from=("launch", "launch", None))
        for _ in range(TAPS_PER_SCENE):
            look = app.look()
            if look["active"] != name:
                break  # Left for another scene, which has its own turn.
            targets = [t for t in look["targets"] if not any(word in t["name"] for word in LEAVING)]
            if not targets:
                figures.frames(app, FRAMES_AFTER_TAP)
                continue
            figures.tap(app, chance.choice(targets), FRAMES_AFTER_TAP)
        figures.memory(app, name)


def trips(build, count, figures):
    """Home to the avatar maker's island and back, as a child taps; answers the resident megabytes after each trip."""
    resident = []
    with App(build, start="HomeScene", size=SIZE, store=returning_child(500)) as app:
        app.ask("frames", count=1)  # Makes the graphics context, as the app does before its first scene.
        app.wait_until("the home screen", lambda look: look["active"] == "HomeScene")
        figures.frames(app, 150)  # The grid fills.
        figures.peak_home = max(figures.peak_home, figures.memory(app, "HomeScene"))
        for trip in range(count):
            for wanted, scene in TRIP:
                figures.tap(app, app.wait_until(wanted, lambda look: app.find(wanted, look)), 30)
                for _ in range(40):
                    if figures.frames(app, 15)[1] == scene:
                        break
                else:
                    raise Failure(f"{wanted} did not lead to {scene}")
            figures.frames(app, 30)  # The scene that was left lets go of its pictures.
            if app.look()["active"] == "HomeScene":
                figures.peak_home = max(figures.peak_home, app.megabytes("VmRSS"))
            figures.memory(app, "trips")
            resident.append(app.megabytes("VmRSS"))
    return resident


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=str(Path(__file__).resolve().parents[2] / "build"))
    parser.add_argument("--trips", type=int, default=50)
    parser.add_argument("--launches", type=int, default=7)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    load = os.getloadavg()[0]
    figures = Figures()
    chance = random.Random(options.seed)

    launch, renderer = launches(options.build, options.launches)
    names = scenes(options.build)
    for name in names:
        play_scene(options.build, name, figures, chance)
    resident = trips(options.build, options.trips, figures)
    # The first trips fill caches that are meant to last; growth is what the later ones add.
    settled_trip = min(6, len(resident))
    settled = resident[settled_trip - 1]
    growth = max(resident[-1] - settled, 0)

    childrens = {name: ms for name, ms in figures.played.items() if not for_testers(name)}
    played = [ms for frames in childrens.values() for ms in frames]
    worst_scene, worst = max(((name, percentile(ms, 0.99)) for name, ms in childrens.items()), key=lambda x: x[1])
    changes = [(ms, what) for ms, what in figures.changes
               if not any(for_testers(end.split("/")[0]) for end in what.split(" to "))]
    change_ms, change_what = max(changes)
    rows = [
        ("launch to first frame, warm", f"{statistics.median(launch):.2f} s median, {max(launch):.2f} s longest",
         "0.6 s", max(launch) <= 0.6),
        ("a frame in every scene while it is played, 99th percentile",
         f"{percentile(played, 0.99):.1f} ms over all; worst scene {worst_scene} {worst:.1f} ms", "16.7 ms",
         worst <= 16.7),
        ("longest frame across any scene change or dialog opening", f"{change_ms:.0f} ms ({change_what})", "100 ms",
         change_ms <= 100),
        ("peak memory on the home screen / anywhere",
         f"{figures.peak_home:.0f} MB / {figures.peak[0]:.0f} MB ({figures.peak[1]})", "200 MB / 300 MB",
         figures.peak_home <= 200 and figures.peak[0] <= 300),
        (f"growth over {options.trips} trips from home to a game and back",
         f"{growth:.1f} MB (from {settled:.0f} MB after trip {settled_trip} to {resident[-1]:.0f} MB)", "under 5 MB", growth < 5),
    ]
    print(f"Renderer: {renderer}; {SIZE}; load average {load:.1f} at the start, {os.getloadavg()[0]:.1f} at the end; "
          f"{len(names)} scenes\n")
    print("| What | Measured | Must reach | Holds |\n|---|---|---|---|")
    for what, measured, must, holds in rows:
        print(f"| {what} | {measured} | {must} | {'yes' if holds else 'no'} |")
    print("\nPer scene, while played: 99th percentile / longest (frames)")
    for name, ms in sorted(figures.played.items()):
        testers = " (testers' only)" if for_testers(name) else ""
        print(f"  {name}{testers}: {percentile(ms, 0.99):.1f} / {max(ms):.1f} ms ({len(ms)})")
    print("First frame of each scene opened at launch, with the graphics context: " +
          ", ".join(f"{name} {ms:.0f}" for name, ms in sorted(figures.first.items())) + " ms")
    print("Slowest changes:")
    for ms, what in sorted(changes, reverse=True)[:8]:
        print(f"  {ms:.0f} ms {what}")


if __name__ == "__main__":
    main()
