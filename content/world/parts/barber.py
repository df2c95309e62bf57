"""The barber's shop: a cosy room with a big mirror, a red chair whose seat is 0.8 high, shelves of bottles, the
striped pole and plants; and the spray can whose paint the colour cells tint.
"""

import math

from shapes import (CREAM, GREEN, INK, LAVENDER, LEAF, MINT, ORANGE, PEACH, PINK, RED, SKY, STONE, VIOLET, WHITE,
                    WOOD, YELLOW, ball, capsule, cylinder, disc, group, lathe, material, occlusion, piece, rbox, torus,
                    tube)
from plaza_corners import barber_pole


def chair():
    """A red barber's chair on a chrome foot, its seat top at 0.8."""
    chrome = material(STONE, 0.2)
    cylinder(0.9, 0.12, (0, 0, 0), chrome, segments=24)
    cylinder(0.22, 0.5, (0, 0, 0.1), chrome, segments=14)
    rbox((1.9, 1.7, 0.3), (0, 0, 0.65), material(RED, 0.5), bevel=0.14)
    rbox((1.9, 0.35, 1.9), (0, 0.85, 1.6), material(RED, 0.5), bevel=0.16)
    rbox((1.3, 0.3, 0.5), (0, 0.8, 2.75), material(RED, 0.5), bevel=0.14)
    for side in (-1, 1):
        rbox((0.3, 1.5, 0.22), (side * 1.05, 0, 1.15), material(CREAM, 0.5), bevel=0.1)
        cylinder(0.07, 0.4, (side * 1.05, 0.4, 0.75), chrome, segments=8)
    rbox((1.2, 0.3, 0.14), (0, -1.2, 0.22), chrome, bevel=0.05)


def room():
    """Floor tiles, the back wall with the mirror, shelves, the pole, a plant and the chair in the middle."""
    occlusion(2.0)
    for i in range(-6, 7):
        for j in range(-3, 6):
            colour = WHITE if (i + j) % 2 == 0 else LAVENDER
            rbox((1.96, 1.96, 0.2), (i * 2, j * 2, -0.1), material(colour, 0.45), bevel=0.04, segments=1)
    rbox((26, 0.6, 11), (0, 11, 5.5), material(PEACH, 0.8), bevel=0.1)
    rbox((26, 0.62, 2.2), (0, 10.98, 1.1), material(SKY, 0.6), bevel=0.08)
    for side in (-1, 1):
        rbox((0.6, 18, 11), (side * 13, 3, 5.5), material(PEACH, 0.8), bevel=0.1)
    # The mirror behind the chair.
    rbox((6.4, 0.3, 5.0), (0, 10.6, 5.2), material(WOOD, 0.6), bevel=0.2)
    rbox((5.8, 0.32, 4.4), (0, 10.5, 5.2), material("D8F1FF", 0.05, glow=0.15), bevel=0.1)
    ball(0.3, (-2.3, 10.3, 7.0), material(WHITE, 0.1, glow=0.5), scale=(1, 0.3, 1), segments=10)
    # Shelves of bottles either side.
    for side in (-1, 1):
        with group(at=(side * 6.5, 10.2, 0)):
            for k, z in enumerate((3.0, 5.0, 7.0)):
                rbox((3.6, 1.0, 0.2), (0, 0, z), material(WOOD, 0.6), bevel=0.06)
                for b in range(4):
                    colour = [PINK, MINT, YELLOW, SKY, ORANGE, VIOLET][(b + k + (side > 0) * 2) % 6]
                    cylinder(0.22, 0.7, (-1.2 + b * 0.8, 0, z + 0.1), material(colour, 0.3), top=0.16, segments=10)
                    ball(0.1, (-1.2 + b * 0.8, 0, z + 0.88), material(WHITE, 0.3), segments=6)
    with group(at=(-10.5, 8.5, 0)):
        barber_pole()
    with group(at=(10.5, 8.5, 0)):
        cylinder(0.8, 1.2, (0, 0, 0), material(ORANGE, 0.6), top=0.6, segments=16)
        for k in range(7):
            a = 2 * math.pi * k / 7
            ball(0.55, (0.5 * math.cos(a), 0.5 * math.sin(a), 1.8 + 0.4 * (k % 3)), material(LEAF, 0.8), segments=10)
    chair()
    # A round rug under the chair.
    disc(3.2, (0, 0, 0.01), material(MINT, 0.8), segments=40, height=0.03)


def spray_can():
    """A can whose piece "Paint" the colour it holds tints; the cap and nozzle stay grey."""
    occlusion(0.4)
    with piece("Paint"):
        cylinder(0.5, 1.6, (0, 0, 0), material(WHITE, 0.3), segments=20)
        ball(0.5, (0, 0, 1.6), material(WHITE, 0.3), dome=True, scale=(1, 1, 0.5), segments=20)
    with piece("Cap"):
        cylinder(0.2, 0.3, (0, 0, 1.8), material(STONE, 0.3), segments=12)
        rbox((0.16, 0.3, 0.12), (0, -0.18, 2.02), material(INK, 0.4), bevel=0.04)
        torus(0.5, 0.05, (0, 0, 0.05), material(STONE, 0.3), segments=20, sides=6)
        # The label round the middle and the rim where the shoulder begins.
        lathe([(0.5, 0), (0.52, 0.03), (0.52, 0.21), (0.52, 0.39), (0.5, 0.42)], (0, 0, 0.6), material(STONE, 0.3),
              segments=20)
        torus(0.49, 0.04, (0, 0, 1.6), material(STONE, 0.3), segments=20, sides=4)
