# The opening scene's island: a smoking volcano behind stepping stones of rock over the lava, and the round stage on
# which the chosen racer stands. The lava itself is drawn by the scene, so that it can flow.
import math
import random

from coarse import coarser
from shapes import ball, cylinder, lathe, material, piece, rbox

ROCK = material("6B4A3F", 0.8, name="Rock")
DARK = material("3E2A2A", 0.85, name="DarkRock")
GLOW = material("FF7A1F", 0.4, glow=1.0, name="LavaGlow")
GRASS = material("7CD957", 0.6, name="Grass")
STAGE = material("FFD23F", 0.4, name="Stage")
TRIM = material("FF5C8A", 0.45, name="Trim")

# Low enough that its glowing top stands in the opening view, behind the title.
TALL = 0.8

with piece("Volcano"):
    lathe([(26, 0), (22, 4 * TALL), (15, 12 * TALL), (9, 20 * TALL), (6.5, 24 * TALL), (5.5, 23.2 * TALL), (0, 22.4 * TALL)],
          (0, -62, -1), DARK, segments=40)
    lathe([(9.2, 19.8 * TALL), (6.6, 23.8 * TALL), (5.6, 23.4 * TALL), (0, 23 * TALL)], (0, -62, -1), GLOW, segments=32)
    for i in range(6):
        a = i * math.tau / 6 + 0.3
        ball(2.2, (math.cos(a) * 20, -62 + math.sin(a) * 16, 4), ROCK, scale=(1.6, 1.2, 0.8))

with piece("Stones"):
    random.seed(4)
    for x, y, r in [(-16, -18, 4.2), (-24, -30, 3.4), (-10, -34, 3.0), (16, -20, 3.8), (25, -32, 3.6), (9, -38, 3.2),
                    (-30, -10, 3.0), (32, -12, 3.2), (0, -46, 3.6)]:
        cylinder(r, 1.6, (x, y, -0.6), ROCK, top=r * 0.86, segments=20)
        ball(r * 0.82, (x, y, 1.0), GRASS, scale=(1, 1, 0.22), dome=True, segments=20)

with piece("Stage"):
    cylinder(6.5, 2.0, (0, 0, -0.8), DARK, top=6.0, segments=40)
    cylinder(5.6, 0.5, (0, 0, 1.2), STAGE, segments=40)
    cylinder(5.9, 0.25, (0, 0, 1.0), TRIM, segments=40)

with piece("Sides"):
    for s in (1, -1):
        rbox((10, 8, 3), (s * 40, -4, 0), ROCK)
        ball(3, (s * 38, -6, 2.5), GRASS, scale=(1.4, 1, 0.4), dome=True)

coarser()
