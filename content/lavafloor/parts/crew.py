"""The nineteen racers of the volcano island, each the child of the humanoid rig in clothes of its own and, for most, a
hat, a helmet or a crest that tells them apart from across a course.

Their order is the order of the catalogue; roster.py holds what each one wears.
"""

import math

from coarse import coarser
from rig import HEAD_CENTRE, part
from roster import CREW
from shapes import ball, cylinder, material, torus

# The crowns of helmets and hats, wide enough to hold the hair inside them; under these the hair has no fringe.
HELMET = 1.15
HAT = 1.1
COVERING = {"firehelmet", "hardhat", "policecap", "safari", "tricorn", "strawhat"}


def headwear(kind, colour):
    """One more part over the head, weighted to the head alone."""
    c = HEAD_CENTRE
    top = c.z + 0.9
    with part("Headwear", ["Head"]):
        if kind == "firehelmet":
            paint = material("FFC93C", 0.35, name="Helmet")
            ball(HELMET, (c.x, c.y, c.z + 0.22), paint, scale=(1.0, 1.0, 0.86), dome=True, segments=28)
            cylinder(1.36, 0.08, (c.x, c.y + 0.12, c.z + 0.2), paint, segments=32)
            ball(0.2, (c.x, c.y - 1.07, c.z + 0.64), material("FF4B3E", 0.4, name="Badge"), scale=(1, 0.4, 1.1))
        elif kind == "hardhat":
            paint = material("FFD23F", 0.35, name="Helmet")
            ball(HELMET, (c.x, c.y, c.z + 0.25), paint, scale=(1.0, 1.0, 0.84), dome=True, segments=28)
            cylinder(1.28, 0.07, (c.x, c.y - 0.1, c.z + 0.24), paint, segments=32)
        elif kind == "policecap":
            paint = material("22305E", 0.45, name="Cap")
            cylinder(0.98, 0.42, (c.x, c.y, top - 0.02), paint, top=1.12, segments=28)
            # The peak, out from under the cap's front rim.
            ball(0.6, (c.x, c.y - 0.85, top - 0.04), paint, scale=(1.2, 1.0, 0.14), tint="1A1A2A")
            ball(0.14, (c.x, c.y - 1.08, top + 0.12), paint, scale=(1, 0.4, 1.2), tint="FFD23F")
        elif kind == "mirror":
            torus(1.0, 0.06, (c.x, c.y, c.z + 0.55), material("F4F4F4", 0.4, name="Band"), segments=28, sides=6)
            cylinder(0.26, 0.06, (c.x, c.y - 1.0, c.z + 0.72), material("D7E6F5", 0.15, name="Mirror"),
                     turn=(90, 0, 0), segments=20)
        elif kind == "bow":
            paint = material("FF5C8A", 0.4, name="Bow")
            for s in (1, -1):
                ball(0.3, (c.x + s * 0.3, c.y + 0.2, top + 0.05), paint, scale=(1.2, 0.5, 0.8), segments=16)
            ball(0.14, (c.x, c.y + 0.2, top + 0.05), paint, segments=12)
        elif kind == "crest":
            paint = material(colour, 0.4, name="Crest")
            for i in range(5):
                ball(0.22, (c.x, c.y + 0.75 - i * 0.38, top + 0.12 - abs(i - 2) * 0.05), paint,
                     scale=(0.5, 1.0, 1.9), segments=12)
        elif kind == "beard":
            ball(0.7, (c.x, c.y - 0.7, c.z - 0.5), material(colour, 0.5, name="Beard"), scale=(1.1, 0.6, 0.7))
        elif kind == "safari":
            paint = material("E8C98A", 0.5, name="Hat")
            ball(HELMET, (c.x, c.y, c.z + 0.3), paint, scale=(1.0, 1.0, 0.8), dome=True, segments=28)
            cylinder(1.5, 0.07, (c.x, c.y, c.z + 0.3), paint, segments=32)
            torus(1.11, 0.07, (c.x, c.y, c.z + 0.4), material("7A5130", 0.5, name="Band"), segments=28, sides=6)
        elif kind == "antenna":
            paint = material("9AA6C8", 0.3, name="Antenna")
            cylinder(0.05, 0.7, (c.x, c.y, top + 0.35), paint, segments=8)
            ball(0.17, (c.x, c.y, top + 0.78), material("FF5C5C", 0.2, glow=1.0, name="Light"), segments=12)
        elif kind == "toque":
            paint = material("FFFFFF", 0.55, name="Toque")
            cylinder(0.8, 0.6, (c.x, c.y, top + 0.1), paint, segments=24)
            for x, y in ((0.4, 0), (-0.4, 0), (0, 0.4), (0, -0.4), (0, 0)):
                ball(0.5, (c.x + x, c.y + y, top + 0.65), paint, segments=16)
        elif kind == "tiara":
            paint = material("FFD23F", 0.2, name="Tiara")
            torus(0.72, 0.06, (c.x, c.y + 0.1, top - 0.05), paint, segments=24, sides=6)
            ball(0.14, (c.x, c.y - 0.6, top + 0.12), material("FF7EB6", 0.15, name="Gem"), segments=10)
        elif kind == "goggles":
            torus(1.0, 0.07, (c.x, c.y, c.z + 0.55), material("3A3A55", 0.4, name="Strap"), segments=28, sides=6)
            for s in (1, -1):
                torus(0.22, 0.07, (c.x + s * 0.34, c.y - 0.9, c.z + 0.62), material("3FC8FF", 0.2, name="Lens"),
                      turn=(90, 0, 0), segments=16, sides=6)
        elif kind == "beret":
            ball(0.95, (c.x + 0.15, c.y, top - 0.05), material("C0392B", 0.5, name="Beret"), scale=(1.05, 1.0, 0.32),
                 segments=24)
            ball(0.1, (c.x + 0.15, c.y, top + 0.28), material("C0392B", 0.5, name="Stalk"), segments=8)
        elif kind == "tricorn":
            paint = material("1F2A44", 0.5, name="Hat")
            ball(HAT, (c.x, c.y, c.z + 0.4), paint, scale=(1.0, 1.0, 0.75), dome=True, segments=24)
            for turn in (0, 120, 240):
                ball(0.55, (c.x, c.y, top), paint, scale=(2.3, 0.3, 0.5), turn=(0, 0, turn), segments=16)
            ball(0.18, (c.x, c.y - 1.06, top + 0.02), material("F4F4F4", 0.4, name="Skull"), scale=(1, 0.4, 1))
        elif kind == "strawhat":
            paint = material("F2D27A", 0.6, name="Straw")
            ball(HAT, (c.x, c.y, c.z + 0.4), paint, scale=(1.0, 1.0, 0.75), dome=True, segments=24)
            cylinder(1.6, 0.06, (c.x, c.y, c.z + 0.42), paint, segments=32)
            torus(1.09, 0.07, (c.x, c.y, c.z + 0.48), material("D63B3B", 0.5, name="Band"), segments=28, sides=6)
        elif kind == "flower":
            paint = material("FF5C8A", 0.4, name="Flower")
            for i in range(5):
                a = i * 2 * math.pi / 5
                ball(0.16, (c.x + 0.95 + 0.16 * math.cos(a), c.y - 0.2, c.z + 0.55 + 0.16 * math.sin(a)), paint,
                     segments=10)
            ball(0.1, (c.x + 1.0, c.y - 0.26, c.z + 0.55), material("FFD23F", 0.4, name="Heart"), segments=8)
        elif kind == "tophat":
            paint = material("1E1A2E", 0.35, name="Hat")
            cylinder(0.7, 1.1, (c.x, c.y, top + 0.45), paint, segments=28)
            cylinder(1.15, 0.07, (c.x, c.y, top - 0.05), paint, segments=32)
            cylinder(0.72, 0.2, (c.x, c.y, top + 0.1), material("D63B3B", 0.4, name="Band"), segments=28)


def build(value):
    """The whole figure of one racer, skeleton and parts, for a model of its own."""
    from avatar import child

    _, _, shirt, shorts, shoes, skin, hair, style, extra = CREW[value]
    child(shirt=shirt, shorts=shorts, shoe=shoes, skin_colour=skin, hair_colour=hair, style=style,
          fringe=extra not in COVERING)
    if extra:
        headwear(extra, hair)
    coarser()
