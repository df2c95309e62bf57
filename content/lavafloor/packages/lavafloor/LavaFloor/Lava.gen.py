# The lava's picture, which the scenes lay over the floor and let flow: bright veins in a glowing orange, as one tile.
# Everything in it fades out softly, so that the floor, repeated far into the distance and seen close up under the
# camera, shows no hard steps.
import math
import random

from art import blur, circle, path, radial, rect, svg
from kelvaro import emit

SIZE = 1100
random.seed(7)
blobs = []
for _ in range(46):
    x, y, r = random.uniform(0, SIZE), random.uniform(0, SIZE), random.uniform(60, 150)
    colour = random.choice(["#FFB13B", "#FFD23F", "#FF7A1F"])
    glow = radial((colour, 0.75), (colour, 0.45), (colour, 0))
    # Each blob again a tile away on every side, so that the edges meet.
    for dx in (-SIZE, 0, SIZE):
        for dy in (-SIZE, 0, SIZE):
            blobs.append(circle(x + dx, y + dy, r, glow))
veins = []
for i in range(7):
    y = i * SIZE / 7 + 40
    # Past both edges, so that the softened ends lie outside the tile; the wave repeats across it.
    steps = " ".join(f"L{x} {y + 30 * math.sin(x / SIZE * 2 * math.tau + i):.1f}" for x in range(-100, SIZE + 101, 25))
    line = f"M-100 {y + 30 * math.sin(-100 / SIZE * 2 * math.tau + i):.1f} {steps}"
    veins.append(path(line, "none", stroke="#FFD65A", stroke_width=26, opacity=0.35, filter=blur(9)))
    veins.append(path(line, "none", stroke="#FFF3A0", stroke_width=9, opacity=0.55, filter=blur(3)))
emit("Lava.svg", svg(SIZE, SIZE, rect(0, 0, SIZE, SIZE, "#F2551B"), *blobs, *veins, trim=False))
