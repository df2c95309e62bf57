"""The arena seen from above: the snakes' pieces, the food, the rim and the four floors."""

import math
import random

from art import WHITE, circle, ellipse, group, path, radial, rect, star, svg
from kelvaro import emit

# Pale, so that the snake's colour tints them; the rim keeps a little shade.
emit("Segment.svg", svg(120, 120, circle(60, 60, 58, radial(WHITE, "#F4F4F4", "#C9C9C9", "#9A9A9A", x=0.42, y=0.38, radius=0.62)),
                        ellipse(46, 40, 18, 11, WHITE, opacity=0.7)))
emit("Head.svg", svg(120, 120, ellipse(60, 60, 56, 59, radial(WHITE, "#F4F4F4", "#CFCFCF", "#9E9E9E", x=0.42, y=0.36, radius=0.62)),
                     ellipse(44, 34, 18, 10, WHITE, opacity=0.7)))


def eye(x):
    return circle(x, 36, 19, WHITE, stroke="#1B1035", stroke_width=3) + circle(x, 30, 10, "#1B1035") + circle(x - 3, 27, 3.5, WHITE)


# The top of a picture is where the snake looks.
emit("Eyes.svg", svg(120, 120, eye(36), eye(84), ellipse(34, 66, 9, 6, "#FF7AC0", opacity=0.75),
                     ellipse(86, 66, 9, 6, "#FF7AC0", opacity=0.75), trim=False))
emit("Food.svg", svg(64, 64, circle(32, 32, 30, radial(WHITE, WHITE, "#E8E8E8", x=0.4, y=0.38)), circle(25, 24, 8, WHITE)))
emit("Glow.svg", svg(96, 96, circle(48, 48, 47, radial((WHITE, 0.9), (WHITE, 0.35), (WHITE, 0)))))
emit("Rim.svg", svg(80, 80, circle(40, 40, 36, radial("#FFE0E6", "#FF5C8A", "#C2185B", x=0.4, y=0.35)),
                    circle(40, 40, 36, "none", stroke=WHITE, stroke_width=5)))
emit("Halo.svg", svg(160, 160, circle(80, 80, 78, radial((WHITE, 0), (WHITE, 0), (WHITE, 0.55), (WHITE, 0)))))

TILE = 400


def tile(name, ground, shapes):
    emit(f"{name}.svg", svg(TILE, TILE, rect(0, 0, TILE, TILE, ground), shapes, trim=False))


def scattered(count, draw, margin=40, seed=1):
    """Shapes that keep off the edges, so that the tiles meet without seams."""
    rng = random.Random(seed)
    return "".join(draw(rng.uniform(margin, TILE - margin), rng.uniform(margin, TILE - margin), rng) for _ in range(count))


def hexagons(colour, line):
    cells = ""
    for row in range(4):
        for column in range(4):
            x, y = 50 + column * 100, 50 + row * 100
            corners = " ".join(f"{x + 44 * math.cos(math.radians(60 * k + 30)):.1f},{y + 44 * math.sin(math.radians(60 * k + 30)):.1f}" for k in range(6))
            cells += path(f"M{corners}Z", colour, stroke=line, stroke_width=5)
    return cells


# Nothing on a floor may look like food: no small bright dots.
tile("Meadow", "#7ED957", hexagons("#8BE264", "#6BC848"))
tile("Ocean", "#3BB4F2", scattered(
    26, lambda x, y, r: circle(x, y, r.uniform(8, 22), "none", stroke=WHITE, stroke_width=4, opacity=0.45), seed=2)
)
tile("Candy", "#FFB8DC", scattered(
    40, lambda x, y, r: group(rect(-14, -4, 28, 8, r.choice(["#FF5C8A", "#FFD23F", "#7FE0FF", "#B36BFF", WHITE]), radius=4),
                              x=x, y=y, turn=r.uniform(0, 180)), seed=4))
tile("Space", "#2E2260", scattered(
    22, lambda x, y, r: star(x, y, r.uniform(8, 14), r.choice(["#6F5BC8", "#5B47B0"])), seed=5)
     + scattered(8, lambda x, y, r: circle(x, y, r.uniform(12, 24), r.choice(["#5B47B0", "#4A3A98"]), opacity=0.9), seed=6))


def dunes():
    """Soft bands of warm sand, each with a paler crest, which meet across the tile's edges."""
    bands = ""
    for row in range(4):
        y = 50 + row * 100
        crest = " ".join(f"{x},{y + 14 * math.sin(x / TILE * 4 * math.pi):.1f}" for x in range(0, TILE + 1, 20))
        bands += path(f"M{crest} L{TILE},{y + 40} L0,{y + 40}Z", "#FFA869")
        bands += path(f"M{crest}", "none", stroke="#FFD9A8", stroke_width=6)
    return bands


tile("Sunset", "#FFBF80", dunes())
