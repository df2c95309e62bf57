# The lava's picture, which the scenes lay over the floor and let flow: bright veins in a glowing orange, as one tile.
import math
import random

from art import circle, path, rect, svg
from kelvaro import emit

SIZE = 1100
random.seed(7)
blobs = []
for _ in range(46):
    x, y, r = random.uniform(0, SIZE), random.uniform(0, SIZE), random.uniform(40, 120)
    colour = random.choice(["#FFB13B", "#FFD23F", "#FF7A1F"])
    # Each blob again a tile away on every side, so that the edges meet.
    for dx in (-SIZE, 0, SIZE):
        for dy in (-SIZE, 0, SIZE):
            blobs.append(circle(x + dx, y + dy, r, colour, opacity=0.55))
veins = []
for i in range(7):
    y = i * SIZE / 7 + 40
    steps = " ".join(f"L{x} {y + 30 * math.sin(x / SIZE * 2 * math.tau + i)}" for x in range(0, SIZE + 1, 50))
    veins.append(path(f"M0 {y} {steps[1:]}", "none", stroke="#FFF07A", stroke_width=10, opacity=0.5))
emit("Lava.svg", svg(SIZE, SIZE, rect(0, 0, SIZE, SIZE, "#F2551B"), *blobs, *veins, trim=False))
