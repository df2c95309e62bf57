"""The world avatar's wardrobe: hair styles and hats, each one part mesh on the shared skeleton's head.

Every item is drawn in white or a light base so that the catalogue can tint it: a hair colour is the renderer's own
"_Color", a hat's colour is its material's. Each item's materials carry the item's name, so that one model can hold
many items.
"""

import math

from rig import HEAD_CENTRE, part
from shapes import RED, WHITE, YELLOW, ball, capsule, cylinder, lathe, material, torus
from wardrobe_names import HAIR_STYLES, HATS  # noqa: F401

C = HEAD_CENTRE
# The height over the head's centre, at the front, of the top of the brows: where a cap or a beanie comes down to.
BROW = 0.36


def _strands(name):
    return material(WHITE, 0.4, name=f"{name}Hair")


def _crown(paint, lift=0.1):
    """The cover over the skull that every style starts from."""
    ball(1.04, (C.x, C.y + 0.1, C.z + lift), paint, scale=(1.01, 0.93, 0.9), segments=18)


def _fringe(paint):
    """Two soft locks over the forehead, close enough to it to fit under a cap's crown."""
    ball(0.5, (C.x - 0.25, C.y - 0.5, C.z + 0.57), paint, scale=(1.12, 0.74, 0.55), turn=(28, 0, 12), segments=14)
    ball(0.42, (C.x + 0.32, C.y - 0.5, C.z + 0.54), paint, scale=(1.1, 0.74, 0.55), turn=(28, 0, -18), segments=14)


def _sides(paint, length=1.0):
    for s in (1, -1):
        ball(0.5, (s * 0.74, C.y - 0.12, C.z + 0.2 - 0.2 * (length - 1)), paint, scale=(0.5, 1.0, 0.95 * length), segments=10)


def hair(style):
    name = f"Hair_{style}"
    paint = _strands(name)
    tie = material(WHITE, 0.45, name=f"{name}Tie")
    with part(name, ["Head"]):
        _crown(paint)
        if style == "Short":
            _sides(paint)
            _fringe(paint)
        elif style == "Puffs":
            _sides(paint)
            _fringe(paint)
            # Low behind the ears, under the edge of any hat.
            for s, colour in ((1, YELLOW), (-1, "6EC6FF")):
                ball(0.42, (s * 0.9, C.y + 0.42, C.z - 0.06), paint, segments=14)
                torus(0.25, 0.09, (s * 0.72, C.y + 0.32, C.z - 0.02), tie, turn=(0, s * 70, -s * 25), segments=20,
                      sides=8, tint=colour)
        elif style == "Long":
            _fringe(paint)
            # Down the back to the chin's height, then in two locks onto the shoulders, either side of the neck: from
            # the front nothing hangs under the chin.
            ball(1.0, (C.x, C.y + 0.5, C.z - 0.2), paint, scale=(1.05, 0.5, 0.75), segments=16)
            _sides(paint, 1.5)
            for s in (1, -1):
                ball(0.42, (s * 0.72, C.y + 0.3, C.z - 1.1), paint, scale=(0.62, 0.8, 1.3), segments=10)
        elif style == "Bob":
            _fringe(paint)
            # Round at the back and down to the jaw at the sides, open under the chin.
            ball(1.08, (C.x, C.y + 0.25, C.z + 0.02), paint, scale=(1.08, 0.86, 0.66), segments=18)
            for s in (1, -1):
                ball(0.5, (s * 0.8, C.y - 0.02, C.z - 0.32), paint, scale=(0.55, 1.0, 1.0), segments=12)
        elif style == "Ponytail":
            _sides(paint)
            _fringe(paint)
            # Tied under the edge of any hat.
            ball(0.2, (C.x, C.y + 0.98, C.z + 0.08), tie, segments=12, tint=RED)
            capsule((C.x, C.y + 1.14, C.z + 0.02), (C.x, C.y + 1.42, C.z - 0.9), 0.3, paint, 0.16, segments=14)
        elif style == "Bun":
            _sides(paint)
            _fringe(paint)
            # Low at the back of the head, under the edge of any hat.
            ball(0.46, (C.x, C.y + 1.12, C.z - 0.08), paint, segments=14)
            torus(0.3, 0.08, (C.x, C.y + 0.9, C.z - 0.04), tie, turn=(80, 0, 0), segments=20, sides=8, tint="FF8FC8")
        elif style == "Curly":
            # Curls round the head under the edge of any hat, and a cluster on top that a hat's crown holds.
            for k in range(10):
                a = math.radians(-125 + 250 * k / 9)
                ball(0.34, (0.9 * math.sin(a), C.y + 0.1 + 0.9 * math.cos(a), C.z + 0.14), paint, segments=9)
            for k in range(6):
                a = 2 * math.pi * k / 6 + 0.5
                ball(0.27, (0.36 * math.sin(a), C.y + 0.05 + 0.36 * math.cos(a), C.z + 0.76), paint, segments=9)
            _fringe(paint)
        elif style == "Spiky":
            _sides(paint)
            # Short points up over the forehead, swept back into any hat's crown, and a ring of points out round the
            # sides and the back, down under the edge of any hat.
            for x in (-0.46, -0.23, 0.0, 0.23, 0.46):
                lathe([(0.0, 0.0), (0.2, 0.0), (0.0, 0.34)], (x, C.y - 0.72 + 0.3 * x * x, C.z + 0.57), paint,
                      segments=8, turn=(-35, x * 40, 0))
            for k in range(9):
                a = math.radians(-120 + 30 * k)
                at = (0.9 * math.sin(a), C.y + 0.08 + 0.9 * math.cos(a), C.z + 0.2)
                lathe([(0.0, 0.0), (0.2, 0.0), (0.0, 0.4)], at, paint, segments=8, turn=(-125, 0, -math.degrees(a)))
        else:
            raise ValueError(f"no hair style {style}")


def hat(kind):
    name = f"Hat_{kind}"
    main = material(WHITE, 0.45, name=f"{name}Main")
    trim = material(WHITE, 0.4, name=f"{name}Trim")
    with part(name, ["Head"]):
        if kind == "Cap":
            # Its edge rests at the brow, and its crown is wide and deep enough to hold any style's top.
            ball(1.1, (C.x, C.y + 0.03, C.z + BROW), main, scale=(1.04, 1.0, 0.73), dome=True, segments=16)
            ball(0.58, (C.x, C.y - 1.12, C.z + BROW + 0.07), main, scale=(1.15, 1.0, 0.14), turn=(-8, 0, 0),
                 segments=16)
            ball(0.13, (C.x, C.y + 0.03, C.z + BROW + 0.8), trim, segments=12, tint=YELLOW)
        elif kind == "Crown":
            # Low enough to rest on a bare head as on hair.
            cylinder(0.92, 0.55, (C.x, C.y, C.z + 0.55), main, segments=20, top=0.9)
            for k in range(5):
                a = 2 * math.pi * k / 5 + 0.3
                ball(0.16, (0.88 * math.cos(a), C.y + 0.88 * math.sin(a), C.z + 1.2), main, segments=8)
                ball(0.1, (0.94 * math.cos(a), C.y + 0.94 * math.sin(a), C.z + 0.73), trim, segments=8, tint="E8365D")
        elif kind == "Beanie":
            # Its rolled edge sits just over the brow.
            ball(1.1, (C.x, C.y + 0.03, C.z + BROW + 0.1), main, scale=(1.0, 1.0, 0.8), dome=True, segments=16)
            torus(1.06, 0.14, (C.x, C.y + 0.03, C.z + BROW + 0.12), trim, segments=28, sides=8)
            ball(0.3, (C.x, C.y + 0.03, C.z + BROW + 1.0), trim, segments=14)
        elif kind == "Party":
            # Wide enough at its foot to stand over the top of any style.
            lathe([(0.0, 0.0), (0.68, 0.0), (0.0, 1.48)], (C.x + 0.05, C.y, C.z + 0.74), main, segments=20,
                  turn=(0, 8, 0))
            torus(0.65, 0.08, (C.x + 0.05, C.y, C.z + 0.77), trim, segments=20, sides=6, turn=(0, 8, 0))
            ball(0.16, (C.x + 0.26, C.y, C.z + 2.22), trim, segments=12, tint=YELLOW)
        elif kind == "SunHat":
            cylinder(1.7, 0.08, (C.x, C.y, C.z + 0.62), main, segments=24, bevel=0.04)
            ball(0.98, (C.x, C.y + 0.05, C.z + 0.6), main, scale=(1.0, 1.0, 0.75), dome=True, segments=16)
            torus(0.94, 0.1, (C.x, C.y + 0.05, C.z + 0.72), trim, segments=28, sides=6)
        elif kind == "Bow":
            # A headband with a big bow at the side.
            torus(1.0, 0.09, (C.x, C.y + 0.12, C.z + 0.35), main, segments=28, sides=6, turn=(-75, 0, 0))
            for s in (-1, 1):
                ball(0.34, (C.x + 0.62 + s * 0.3, C.y + 0.25, C.z + 0.98), main, scale=(1.0, 0.45, 0.7), segments=12,
                     turn=(0, s * 25, 0))
            ball(0.14, (C.x + 0.62, C.y + 0.22, C.z + 0.98), trim, segments=10, tint=YELLOW)
        else:
            raise ValueError(f"no hat {kind}")


