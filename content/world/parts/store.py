"""The clothing store's room: a pastel hall with shelves of folded clothes, a rack of hangers, a counter, mirrors and
round pedestals for the mannequins; the room's door is at -y.
"""

import math

from shapes import (CREAM, GREEN, INK, LAVENDER, LEAF, MINT, ORANGE, PEACH, PINK, RED, SKY, STONE, VIOLET, WHITE,
                    WOOD, YELLOW, ball, cylinder, disc, group, material, occlusion, rbox, torus, tube)

FOLDED = [PINK, SKY, YELLOW, MINT, ORANGE, VIOLET, RED, GREEN]


def shelf(at, turn=0.0):
    with group(at=at, turn=turn):
        rbox((5.0, 1.2, 4.4), (0, 0, 2.2), material(WHITE, 0.5), bevel=0.12)
        for k, z in enumerate((0.9, 2.1, 3.3)):
            rbox((4.6, 1.0, 0.12), (0, -0.15, z - 0.45), material(WOOD, 0.6), bevel=0.04)
            for b in range(4):
                colour = FOLDED[(b + 3 * k) % len(FOLDED)]
                rbox((0.9, 0.8, 0.35), (-1.65 + b * 1.1, -0.2, z - 0.2), material(colour, 0.7), bevel=0.12)


def rack(at):
    with group(at=at):
        for side in (-1, 1):
            cylinder(0.08, 3.2, (side * 2.2, 0, 0), material(STONE, 0.3), segments=8)
            rbox((0.9, 0.9, 0.1), (side * 2.2, 0, 0.05), material(STONE, 0.3), bevel=0.04)
        tube([(-2.2, 0, 3.2), (2.2, 0, 3.2)], 0.07, material(STONE, 0.3), sides=8)
        for k in range(7):
            x = -1.8 + k * 0.6
            colour = FOLDED[k % len(FOLDED)]
            rbox((0.5, 0.14, 1.4), (x, 0, 2.3), material(colour, 0.7), bevel=0.06, segments=1)
            torus(0.1, 0.03, (x, 0, 3.12), material(STONE, 0.3), turn=(90, 0, 0), segments=10, sides=5)


def room():
    occlusion(2.5)
    for i in range(-6, 7):
        for j in range(-5, 8):
            colour = CREAM if (i + j) % 2 == 0 else PEACH
            rbox((2.96, 2.96, 0.2), (i * 3, j * 3, -0.1), material(colour, 0.5), bevel=0.05, segments=1)
    wall = material(LAVENDER, 0.8)
    rbox((40, 0.6, 10), (0, 23, 5), wall, bevel=0.1)
    for side in (-1, 1):
        rbox((0.6, 40, 10), (side * 19.5, 4, 5), wall, bevel=0.1)
        rbox((14, 0.6, 10), (side * 13, -15.5, 5), wall, bevel=0.1)
        rbox((0.62, 40, 1.4), (side * 19.45, 4, 0.7), material(VIOLET, 0.6), bevel=0.08)
    rbox((40, 0.62, 1.4), (0, 22.95, 0.7), material(VIOLET, 0.6), bevel=0.08)
    for x in (-12, -4, 4, 12):
        shelf((x, 21.6, 0))
    for side in (-1, 1):
        rack((side * 16.5, 6, 0))
        with group(at=(side * 18.9, -6, 0)):
            rbox((0.3, 3.2, 5.0), (0, 0, 3.2), material(WOOD, 0.6), bevel=0.12)
            rbox((0.32, 2.8, 4.6), (0, 0, 3.2), material("D8F1FF", 0.05, glow=0.15), bevel=0.08)
    # The counter by the back wall, with a till and a plant.
    rbox((8, 2, 2.2), (0, 16, 1.1), material(PINK, 0.5), bevel=0.25)
    rbox((8.4, 2.4, 0.3), (0, 16, 2.3), material(WHITE, 0.4), bevel=0.12)
    rbox((1.2, 0.9, 0.9), (2, 16, 2.9), material(SKY, 0.4), bevel=0.15)
    cylinder(0.5, 0.8, (-3, 16, 2.45), material(ORANGE, 0.6), top=0.4, segments=12)
    for k in range(5):
        a = 2 * math.pi * k / 5
        ball(0.4, (-3 + 0.3 * math.cos(a), 16 + 0.3 * math.sin(a), 3.6 + 0.3 * (k % 2)), material(LEAF, 0.8), segments=10)
    # A long rug down the middle.
    rbox((6, 30, 0.06), (0, 2, 0.03), material(MINT, 0.8), bevel=0.02)


def pedestal():
    """A round pedestal with a gold rim, its top at 0.6."""
    occlusion(0.8)
    cylinder(1.6, 0.5, (0, 0, 0), material(WHITE, 0.4), segments=28)
    torus(1.6, 0.09, (0, 0, 0.5), material(YELLOW, 0.3), segments=28, sides=6)
    cylinder(1.45, 0.1, (0, 0, 0.5), material(PINK, 0.5), segments=28)
