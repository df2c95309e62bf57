#!/usr/bin/python3
"""Runs kelvaro-bench, then the bare floors beside it: each 3D row against floor3d at the same number of triangles, and
the 2D rows against floor2d, measured in the same run, since the machine is shared and noisy. The floors' sources are
in the shared bench folder.

floor3d as it stands pitches its camera up, away from its crowd of spheres, so that it fills no pixel. Each count is
also measured by a copy built here with the sign of that pitch turned, which looks down at the crowd as the floor's
comment says: that is the floor that a scene is read against.

    tools/bench/floors.py [--build build] [--floors ../shared/bench]
"""

import argparse
import os
import re
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# floor3d draws spheres of 48 rings: 9,216 triangles each.
TRIANGLES_A_SPHERE = 9216


# The floor's pitch, and the same turned down towards its crowd.
PITCH_UP = "s = std::sin(0.4f);"
PITCH_DOWN = "s = -std::sin(0.4f);"


def compile_floor(name, floors, build, looking=False):
    program = build / (f"{name}-looking" if looking else name)
    source = floors / f"{name}.cpp"
    if looking:
        text = source.read_text()
        if PITCH_UP not in text:
            raise SystemExit(f"{source}: its pitch is no longer where this script turns it")
        source = build / f"{name}-looking.cpp"
        source.write_text(text.replace(PITCH_UP, PITCH_DOWN))
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True, check=True)
    subprocess.run(["g++", "-O2", str(source), *flags.stdout.split(), "-lGLESv2", "-o", str(program)], check=True)
    return program


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--floors", type=Path, default=ROOT.parent / "shared" / "bench")
    parser.add_argument("--bench", default="kelvaro-bench", help="the benchmark's program in the build folder")
    args = parser.parse_args()

    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    start = os.getloadavg()[0]
    table = subprocess.run([args.build / args.bench], env=env, capture_output=True, text=True, check=True).stdout
    print(table, end="")
    floors = [
        ("floor3d", compile_floor("floor3d", args.floors, args.build)),
        ("floor3d looking at its spheres", compile_floor("floor3d", args.floors, args.build, looking=True)),
    ]
    for triangles in sorted({int(found) for found in re.findall(r"\(([\d,]+) triangles", table.replace(",", ""))}):
        spheres = max(1, round(triangles / TRIANGLES_A_SPHERE))
        for what, floor in floors:
            out = subprocess.run([floor, str(spheres), "48", "300"], env=env, capture_output=True, text=True, check=True)
            median = re.search(r"median_ms=([\d.]+)", out.stdout).group(1)
            p99 = re.search(r"p99_ms=([\d.]+)", out.stdout).group(1)
            print(f"| {what}, {spheres * TRIANGLES_A_SPHERE:,} triangles | {median} ms | {p99} ms | |", flush=True)
    # The 2D rows against three blended full-screen layers; the floor gives the mean of its frames.
    floor2d = compile_floor("floor2d", args.floors, args.build)
    out = subprocess.run([floor2d, "3", "300"], env=env, capture_output=True, text=True, check=True)
    mean = re.search(r" frame_ms=([\d.]+)", out.stdout).group(1)
    print(f"| floor2d, three blended full-screen layers (mean) | {mean} ms | | |")
    print(f"Load average over the last minute: {start:.1f} at the start, {os.getloadavg()[0]:.1f} at the end.")


if __name__ == "__main__":
    main()
