"""The look's corners of the plaza: the skin colour pad, the barber's pole and the mole garden's sign.

Each stands on z = 0 and faces -y, built to the avatar's size.
"""

import math

from shapes import (CREAM, INK, LEAF, ORANGE, PINK, RED, SKY, VIOLET, WHITE, WOOD, YELLOW, ball, cylinder, disc,
                    extrude, group, lathe, material, occlusion, rbox, torus, tube)
from whack import mole

SKINS = ["FBE0CB", "F3C8A5", "E8B48C", "D39A6E", "B97B52", "9A5F3B", "7A462A", "56301D"]


def skin_pad(radius=3.2):
    """A round pad with a petal of each skin colour about a mirror-bright middle, and a little hand mirror on a stand."""
    occlusion(1.0)
    cylinder(radius + 0.3, 0.2, (0, 0, 0), material(WHITE, 0.4), segments=40)
    cylinder(radius, 0.24, (0, 0, 0), material(CREAM, 0.5), segments=40)
    for k, colour in enumerate(SKINS):
        a = 2 * math.pi * k / len(SKINS)
        disc(0.75, ((radius - 1.0) * math.cos(a), (radius - 1.0) * math.sin(a), 0.24), material(colour, 0.5),
             segments=20, height=0.06)
    disc(1.1, (0, 0, 0.24), material(SKY, 0.2, glow=0.25), segments=28, height=0.05)
    with group(at=(0, radius + 0.9, 0)):
        cylinder(0.12, 2.6, (0, 0, 0), material(VIOLET, 0.4), segments=10)
        torus(0.8, 0.14, (0, 0, 3.3), material(PINK, 0.4), turn=(90, 0, 0), segments=28, sides=8)
        disc(0.72, (0, 0, 3.3), material("DDF2FF", 0.1, glow=0.3), segments=28, height=0.06, turn=(90, 0, 0),
             bottom=True)
        for k, colour in enumerate(SKINS[::2]):
            ball(0.16, (-0.5 + k * 0.33, -0.1, 2.2), material(colour, 0.5), segments=10)


def barber_pole():
    """The striped pole beside the barber's door, on a white foot with a red cap."""
    occlusion(0.8)
    cylinder(0.45, 0.4, (0, 0, 0), material(WHITE, 0.4), segments=18)
    cylinder(0.32, 3.2, (0, 0, 0.4), material(WHITE, 0.3), segments=18)
    points = [(0.34 * math.cos(t / 6), 0.34 * math.sin(t / 6), 0.5 + t * 0.05) for t in range(0, 57)]
    tube(points, 0.07, material(RED, 0.4), sides=6)
    tube([(x, y, z + 0.35) for x, y, z in points if z + 0.35 < 3.5], 0.07, material(SKY, 0.4), sides=6)
    ball(0.42, (0, 0, 3.75), material(RED, 0.35), segments=16)


def mole_sign():
    """A wooden sign of the mole garden, with a mole peeking over its top."""
    occlusion(1.0)
    for side in (-1, 1):
        cylinder(0.15, 3.0, (side * 1.3, 0, 0), material(WOOD, 0.7), segments=10)
    rbox((3.4, 0.3, 1.6), (0, 0, 2.6), material(LEAF, 0.6), bevel=0.2)
    rbox((3.0, 0.34, 1.3), (0, 0, 2.6), material(CREAM, 0.6), bevel=0.15)
    with group(at=(0, 0.1, 3.5)):
        mole()
