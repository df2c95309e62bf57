"""The whack-a-mole garden: a lawn board with nine holes, the mole, the bomb and what a hit leaves behind.

The board's top is at z = 0. A hole's centre is `HOLE_SPACING` apart along x and y. The mole and the bomb have their
origin where they meet the hole's rim when fully up, so that the game lifts them by moving that point: at 0 they peek
out, lower down the lawn hides them.
"""

import math

from shapes import (CREAM, GRASS, INK, LEAF, LIME, MINT, ORANGE, PEACH, PINK, RED, SKY, STONE, WHITE, WOOD, YELLOW,
                    ball, capsule, cylinder, disc, extrude, group, material, occlusion, piece, rbox, torus, tube)

HOLE_SPACING = 3.6
SOIL = "8A5A3C"
DARK = "3B2340"
FUR = "B77B52"


def star_outline(outer, inner, points=5):
    return [((outer if k % 2 == 0 else inner) * math.sin(k * math.pi / points),
             (outer if k % 2 == 0 else inner) * math.cos(k * math.pi / points)) for k in range(2 * points)]


def flower(x, y, colour):
    cylinder(0.06, 0.5, (x, y, 0), LEAF, segments=6)
    for k in range(5):
        a = 2 * math.pi * k / 5
        ball(0.16, (x + 0.18 * math.cos(a), y + 0.18 * math.sin(a), 0.55), colour, scale=(1, 1, 0.5), segments=8)
    ball(0.12, (x, y, 0.58), YELLOW, segments=8)


def board():
    """A raised lawn with a wooden rim, nine soil holes and flowers round the edge."""
    occlusion(1.2)
    half = HOLE_SPACING * 1.5 + 0.9
    rbox((2 * half, 2 * half, 1.2), (0, 0, -0.6), material(GRASS, 0.8), bevel=0.35)
    for side in (-1, 1):
        rbox((2 * half + 0.8, 0.6, 1.0), (0, side * (half + 0.2), -0.4), material(WOOD, 0.6), bevel=0.25)
        rbox((0.6, 2 * half + 0.8, 1.0), (side * (half + 0.2), 0, -0.4), material(WOOD, 0.6), bevel=0.25)
    for i in (-1, 0, 1):
        for j in (-1, 0, 1):
            x, y = i * HOLE_SPACING, j * HOLE_SPACING
            torus(1.22, 0.22, (x, y, 0.06), material(SOIL, 0.9), segments=28, sides=8, squash=0.6)
            disc(1.12, (x, y, 0.0), material(DARK, 1.0), segments=28, height=0.05)
    colours = [PINK, WHITE, YELLOW, SKY, ORANGE]
    for k in range(10):
        t = -half + 0.6 + k * (2 * half - 1.2) / 9
        flower(t, half - 0.35, colours[k % 5])
        flower(t, -half + 0.35, colours[(k + 2) % 5])


def mole():
    """A round brown mole in a yellow hard hat, with a cream snout, a pink nose and two big teeth."""
    occlusion(0.6)
    with piece("Mole"):
        fur = material(FUR, 0.7)
        ball(0.95, (0, 0, -0.55), fur, scale=(1, 0.92, 1.3), segments=22)
        ball(0.62, (0, -0.52, -0.75), material(CREAM, 0.7), scale=(1, 0.6, 1.2), segments=16)
        ball(0.4, (0, -0.8, 0.05), material(CREAM, 0.7), scale=(1.2, 0.9, 0.8), segments=16)
        ball(0.16, (0, -1.12, 0.2), material(PINK, 0.4), segments=12)
        for side in (-1, 1):
            ball(0.15, (side * 0.34, -0.78, 0.42), material(INK, 0.3), scale=(0.9, 0.6, 1.2), segments=10)
            ball(0.05, (side * 0.30, -0.87, 0.48), WHITE, segments=6)
            ball(0.14, (side * 0.55, -0.62, 0.08), material(PINK, 0.7), scale=(1, 0.4, 0.7), segments=8)
            ball(0.24, (side * 0.82, -0.4, -0.55), fur, scale=(0.8, 0.8, 1), segments=10)
            ball(0.2, (side * 0.62, 0.2, 0.62), fur, scale=(1, 0.5, 1), segments=10)
        rbox((0.11, 0.05, 0.18), (-0.065, -1.08, -0.08), WHITE, bevel=0.03)
        rbox((0.11, 0.05, 0.18), (0.065, -1.08, -0.08), WHITE, bevel=0.03)
        ball(0.72, (0, 0, 0.55), material(YELLOW, 0.35), scale=(1, 1, 0.75), dome=True, segments=20)
        torus(0.74, 0.08, (0, 0, 0.55), material(ORANGE, 0.4), segments=22, sides=6)
        ball(0.12, (0, -0.58, 0.78), material(WHITE, 0.2, glow=0.6), segments=8)


def bomb():
    """A round navy bomb with a white shine, a grey cap and a fizzing fuse."""
    occlusion(0.6)
    with piece("Bomb"):
        ball(0.9, (0, 0, -0.45), material("2E2A55", 0.35), segments=22)
        ball(0.22, (-0.38, -0.62, -0.05), material(WHITE, 0.2), scale=(0.8, 0.5, 1.2), segments=10)
        cylinder(0.3, 0.3, (0, 0, 0.38), material(STONE, 0.4), segments=14)
        tube([(0, 0, 0.66), (0.12, 0, 0.9), (0.3, 0, 1.0), (0.42, 0, 0.95)], 0.06, material(WOOD, 0.8), sides=6)
        for side in (-1, 1):
            ball(0.13, (side * 0.3, -0.8, -0.25), WHITE, scale=(1, 0.5, 1.1), segments=10)
            ball(0.07, (side * 0.3, -0.87, -0.27), material(INK, 0.3), segments=8)
    with piece("Spark", at=(0.45, 0, 0.98)):
        ball(0.16, (0.45, 0, 0.98), material(YELLOW, 0.2, glow=1.0), segments=10)
        for k in range(6):
            a = 2 * math.pi * k / 6
            ball(0.07, (0.45 + 0.24 * math.cos(a), 0.24 * math.sin(a) * 0.5, 0.98 + 0.24 * math.sin(a)),
                 material(ORANGE, 0.2, glow=1.0), segments=6)


def pow_star():
    """The burst that a hit leaves: a yellow star on an orange one, facing the camera."""
    with piece("Pow"):
        extrude(star_outline(1.3, 0.6, 8), 0.12, (0, 0.05, 0), material(ORANGE, 0.3, glow=0.6), bevel=0.04)
        extrude(star_outline(0.95, 0.45, 8), 0.12, (0, -0.05, 0), material(YELLOW, 0.3, glow=0.8), bevel=0.04)


def boom():
    """A puff of orange fire and grey smoke."""
    with piece("Boom"):
        for (x, y, z, r, c) in [(0, 0, 0, 0.9, ORANGE), (0.6, -0.2, 0.3, 0.6, YELLOW), (-0.6, -0.1, 0.2, 0.6, RED),
                                (0.2, -0.3, 0.8, 0.55, YELLOW), (-0.3, 0.2, -0.5, 0.5, ORANGE)]:
            ball(r, (x, y, z), material(c, 0.3, glow=0.8), segments=12)
        for (x, z, r) in [(1.1, 0.9, 0.45), (-1.1, 0.8, 0.5), (0, 1.4, 0.5), (0.9, -0.5, 0.4), (-0.9, -0.4, 0.4)]:
            ball(r, (x, 0.1, z), material(STONE, 0.9), segments=10)


def picket_fence(length, at, turn=0.0):
    """White pickets on two rails, along x from `at`."""
    with group(at=at, turn=turn):
        count = int(length / 0.9)
        for k in range(count + 1):
            x = -length / 2 + k * length / count
            rbox((0.35, 0.18, 1.6), (x, 0, 0.8), WHITE, bevel=0.08, segments=1)
            ball(0.18, (x, 0, 1.62), WHITE, scale=(1, 0.5, 1), segments=8)
        for z in (0.45, 1.15):
            rbox((length, 0.12, 0.18), (0, 0.12, z), WHITE, bevel=0.05)


def bush(x, y, size, colour=LEAF):
    ball(size, (x, y, size * 0.6), material(colour, 0.8), scale=(1.2, 1, 0.85), segments=14)
    ball(size * 0.75, (x + size * 0.8, y + 0.2, size * 0.45), material(colour, 0.8), segments=12)
    ball(size * 0.7, (x - size * 0.8, y - 0.1, size * 0.4), material(LIME, 0.8), segments=12)


def garden():
    """The lawn round the board: grass to the haze, a picket fence behind, bushes, flower beds and stepping stones."""
    occlusion(2.0)
    cylinder(70, 0.4, (0, 0, -1.7), material(GRASS, 0.85), segments=48, bevel=0.1)
    disc(16, (0, 2, -1.3), material(LIME, 0.85), segments=48, height=0.05)
    picket_fence(40, (0, -15, -1.3))
    for side in (-1, 1):
        picket_fence(16, (side * 20, -7, -1.3), turn=90)
    for (x, y, s) in [(-15, -12, 1.6), (-8, -13, 1.2), (9, -13, 1.4), (15.5, -11.5, 1.7), (-17, -4, 1.3),
                      (17, -3, 1.2)]:
        with group(at=(0, 0, -1.3)):
            bush(x, y, s)
    colours = [PINK, YELLOW, WHITE, ORANGE, SKY]
    for side in (-1, 1):
        with group(at=(side * 13.5, 4, -1.3)):
            rbox((3.2, 7, 0.5), (0, 0, 0.25), material(SOIL, 0.9), bevel=0.2)
            for k in range(8):
                flower(-0.8 + (k % 2) * 1.6, -2.8 + k * 0.8, colours[k % 5])
