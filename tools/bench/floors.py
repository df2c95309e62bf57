#!/usr/bin/python3
"""Runs kelvaro-bench, then the bare floors beside it: each 3D row against floor3d at the same number of triangles, and
the 2D rows against floor2d, measured in the same run, since the machine is shared and noisy. The floors' sources are
in the shared bench folder.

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


def compile_floor(name, floors, build):
    program = build / name
    source = floors / f"{name}.cpp"
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True, check=True)
    subprocess.run(["g++", "-O2", str(source), *flags.stdout.split(), "-lGLESv2", "-o", str(program)], check=True)
    return program


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--floors", type=Path, default=ROOT.parent / "shared" / "bench")
    args = parser.parse_args()

    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    table = subprocess.run([args.build / "kelvaro-bench"], env=env, capture_output=True, text=True, check=True).stdout
    print(table, end="")
    floor3d = compile_floor("floor3d", args.floors, args.build)
    for triangles in sorted({int(found) for found in re.findall(r"\(([\d,]+) triangles", table.replace(",", ""))}):
        spheres = max(1, round(triangles / TRIANGLES_A_SPHERE))
        out = subprocess.run([floor3d, str(spheres), "48", "300"], env=env, capture_output=True, text=True, check=True)
        median = re.search(r"median_ms=([\d.]+)", out.stdout).group(1)
        p99 = re.search(r"p99_ms=([\d.]+)", out.stdout).group(1)
        print(f"| floor3d, {spheres * TRIANGLES_A_SPHERE:,} triangles | {median} ms | {p99} ms | |")
    # The 2D rows against three blended full-screen layers; the floor gives the mean of its frames.
    floor2d = compile_floor("floor2d", args.floors, args.build)
    out = subprocess.run([floor2d, "3", "300"], env=env, capture_output=True, text=True, check=True)
    mean = re.search(r" frame_ms=([\d.]+)", out.stdout).group(1)
    print(f"| floor2d, three blended full-screen layers (mean) | {mean} ms | | |")


if __name__ == "__main__":
    main()
