#!/usr/bin/python3
"""The app's speed and memory as a child meets them, through kelvaro-drive at 1280x720 with its real pictures and sound.

Prints one table: launch to the first frame, frames while each scene is played, the frames around scene changes and
dialogs, peak memory, and growth over trips from home to a game and back. Frames are real milliseconds of fully drawn
frames (`frames` in docs/driver.md); memory is the process's resident set from /proc.

    tools/bench/speed.py [--build build] [--trips 50] [--launches 7] [--scenes NAME ...]

The shared floor2d runs at the start and at the end, so that the 2D frames are read against the machine as it was.
"""

import argparse
import os
import random
import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "play"))
from app import App, Failure, returning_child, scenes  # noqa: E402
from floors import compile_floor  # noqa: E402

SIZE = "1280x720"
SIZE_X = 1280
# Frames that a scene gets to open, and to settle after each tap.
OPENING_FRAMES = 60
FRAMES_AFTER_TAP = 45
TAPS_PER_SCENE = 10
# The islands that a child taps on the games' ocean, and the scene that each opens; the trips visit them in turn.
ISLANDS = (("HappinessIsland", "AvatarScene"), ("MineIsland", "JAIntroScene"), ("BubbleSlimeIsland", "BubbleSlime_Intro"),
           ("CandyIsland", "VizeRovir_HomeScene"), ("SlitherIsland", "SlitherGame"), ("LavaFloorIsland", "LF_SplashScreen"),
           ("PyramidIsland", "PiramidKingdom"), ("ToyCityIsland", "ToyCityScene"), ("ComingSoonIsland", "Metaverse_Splashscreen"))
# Targets that would leave the app or only go back; the walk is about what each scene does.
LEAVING = ("CallButton", "LockButton")


def for_testers(scene):
    """The testers' panel and the scenes behind it, which a password keeps from children: timed, but apart."""
    return scene == "DevelopmentPanel" or scene.startswith("Test_")


def in_3d(scene):
    """The world's scenes and the lava floor's: their frames are read against floor3d, by the in-app benchmarks."""
    return scene.startswith(("Metaverse_", "LF_"))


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
        # The first frame of a process, whose pages, programs and glyphs are all new. Launch times it as a whole,
        # with the graphics context, which the driver makes at its start as the app does.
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


def at_home(look):
    return look["active"] == "HomeScene" and "LoadingScene" not in look["scenes"] and not look["overlay"]


def go_to(app, figures, island, scene):
    """From the games' ocean to an island's scene: glides along the ocean until the island shows, then taps it."""
    step = max  # The way it glides: a tap on the island furthest that way glides the ocean on to it; at an end, back.
    for _ in range(40):
        look = app.look()
        if scene in look["scenes"]:
            return
        target = app.find(island, look)
        shown = [t for t in look["targets"] if t["name"].endswith("Island")]
        if target:
            figures.tap(app, target, 15)
        elif at_home(look) and not app.find("DragSurface", look):
            figures.tap(app, app.find("Jogos", look), 30)
        elif shown:
            furthest = step(shown, key=lambda t: t["x"])
            if abs(furthest["x"] - SIZE_X / 2) < 100:
                step = min if step is max else max
                furthest = step(shown, key=lambda t: t["x"])
            figures.tap(app, furthest, 30)
        else:
            figures.frames(app, 15)
    raise Failure(f"{island} did not lead to {scene}")


def go_home(app, figures):
    """Back by the scene's own button or the back key, answering "Sair" wherever the game asks whether to stay."""
    for _ in range(30):
        look = app.look()
        if at_home(look):
            return
        target = app.find("Sair", look) or app.find("BackButton", look)
        if target:
            figures.tap(app, target, 15)
        elif "LoadingScene" not in look["scenes"]:
            app.ask("key", name="back")
        figures.frames(app, 15)
    raise Failure(f"no way home from {app.look()['scenes']}")


def trips(build, count, figures):
    """Home to each island's game and the world in turn and back, as a child taps; answers the resident megabytes after
    each trip."""
    resident = []
    with App(build, start="HomeScene", size=SIZE, store=returning_child(500)) as app:
        app.ask("frames", count=1)
        app.wait_until("the home screen", lambda look: look["active"] == "HomeScene")
        figures.frames(app, 150)  # The grid fills.
        figures.peak_home = max(figures.peak_home, figures.memory(app, "HomeScene"))
        for trip in range(count):
            island, scene = ISLANDS[trip % len(ISLANDS)]
            go_to(app, figures, island, scene)
            figures.frames(app, 60)
            if scene == "Metaverse_Splashscreen":  # Into the world itself.
                figures.tap(app, {"x": 640, "y": 360}, 15)
                for _ in range(20):
                    if figures.frames(app, 15)[1] != scene:
                        break
                figures.frames(app, 60)
            go_home(app, figures)
            # The scene that was left lets go of what it alone held, and the renderer of the pages that no frame has
            # drawn for two seconds.
            figures.frames(app, 150)
            if app.look()["active"] == "HomeScene":
                figures.peak_home = max(figures.peak_home, app.megabytes("VmRSS"))
            figures.memory(app, "trips")
            resident.append(app.megabytes("VmRSS"))
    return resident


def floor2d(build):
    """The shared floor's frame (three blended full-screen layers, the mean of its frames) and its first frame."""
    program = compile_floor("floor2d", Path(__file__).resolve().parents[3] / "shared" / "bench", Path(build))
    out = subprocess.run([program, "3", "300"], env=dict(os.environ, SDL_VIDEODRIVER="offscreen"), capture_output=True,
                         text=True, check=True).stdout
    return float(re.search(r" frame_ms=([\d.]+)", out).group(1)), float(re.search(r"first_frame_ms=([\d.]+)", out).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=str(Path(__file__).resolve().parents[2] / "build"))
    parser.add_argument("--trips", type=int, default=50)
    parser.add_argument("--launches", type=int, default=7)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scenes", nargs="*", help="play only these scenes (every scene by default)")
    options = parser.parse_args()
    load = os.getloadavg()[0]
    figures = Figures()
    chance = random.Random(options.seed)
    floors = [floor2d(options.build)]

    launch, renderer = launches(options.build, options.launches)
    names = options.scenes or scenes(options.build)
    for name in names:
        play_scene(options.build, name, figures, chance)
    resident = trips(options.build, options.trips, figures)
    floors.append(floor2d(options.build))
    floor = max(frame for frame, _ in floors)
    # The first trips fill caches that are meant to last; growth is what the later ones add. What home shows, and so
    # keeps on the renderer, depends on the game that it comes back from, so the last trip is read against one to the
    # same island once every island has been visited, where there are trips enough.
    rounds = len(ISLANDS)
    settled_trip = (len(resident) - rounds * ((len(resident) - rounds) // rounds) if len(resident) >= 2 * rounds
                    else min(rounds, len(resident)))
    settled = resident[settled_trip - 1]
    growth = max(resident[-1] - settled, 0)

    childrens = {name: ms for name, ms in figures.played.items() if not for_testers(name) and not in_3d(name)}
    played = [ms for frames in childrens.values() for ms in frames]
    worst_scene, worst = max(((name, percentile(ms, 0.99)) for name, ms in childrens.items()), key=lambda x: x[1])
    changes = [(ms, what) for ms, what in figures.changes
               if not any(for_testers(end.split("/")[0]) for end in what.split(" to "))]
    change_ms, change_what = max(changes)
    rows = [
        ("launch to first frame, warm",
         f"{statistics.median(launch):.2f} s median, {max(launch):.2f} s longest (floor2d's first frame "
         f"{', '.join(f'{first / 1000:.2f}' for _, first in floors)} s)", "0.15 s", max(launch) <= 0.15),
        ("a frame in every 2D scene while it is played, 99th percentile",
         f"{percentile(played, 0.99):.1f} ms over all; worst scene {worst_scene} {worst:.1f} ms; floor2d "
         f"{' and '.join(f'{frame:.2f}' for frame, _ in floors)} ms", f"12 ms and under 3 x floor2d ({3 * floor:.1f} ms)",
         worst <= 12 and worst < 3 * floor),
        ("longest frame across any scene change or dialog opening, the world's included",
         f"{change_ms:.0f} ms ({change_what})", "100 ms", change_ms <= 100),
        ("peak memory on the home screen / anywhere",
         f"{figures.peak_home:.0f} MB / {figures.peak[0]:.0f} MB ({figures.peak[1]})", "180 MB / 300 MB",
         figures.peak_home <= 180 and figures.peak[0] <= 300),
        (f"growth over {options.trips} trips from home to each game and the world in turn and back",
         f"{growth:.1f} MB (from {settled:.0f} MB after trip {settled_trip} to {resident[-1]:.0f} MB)", "under 5 MB",
         growth < 5),
    ]
    print(f"Renderer: {renderer}; {SIZE}; load average {load:.1f} at the start, {os.getloadavg()[0]:.1f} at the end; "
          f"{len(names)} scenes\n")
    print("| What | Measured | Must reach | Holds |\n|---|---|---|---|")
    for what, measured, must, holds in rows:
        print(f"| {what} | {measured} | {must} | {'yes' if holds else 'no'} |")
    print("\nPer scene, while played: 99th percentile / longest (frames)")
    for name, ms in sorted(figures.played.items()):
        apart = " (testers' only)" if for_testers(name) else " (3D)" if in_3d(name) else ""
        print(f"  {name}{apart}: {percentile(ms, 0.99):.1f} / {max(ms):.1f} ms ({len(ms)})")
    print("First frame of each scene opened at launch: " +
          ", ".join(f"{name} {ms:.0f}" for name, ms in sorted(figures.first.items())) + " ms")
    print("Slowest changes:")
    for ms, what in sorted(changes, reverse=True)[:8]:
        print(f"  {ms:.0f} ms {what}")


if __name__ == "__main__":
    main()
