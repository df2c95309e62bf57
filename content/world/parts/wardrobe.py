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


def _strands(name):
    return material(WHITE, 0.4, name=f"{name}Hair")


def _crown(paint, lift=0.1):
    """The cover over the skull that every style starts from."""
    ball(1.04, (C.x, C.y + 0.1, C.z + lift), paint, scale=(1.01, 0.93, 0.9), segments=18)


def _fringe(paint):
    ball(0.5, (C.x - 0.28, C.y - 0.6, C.z + 0.55), paint, scale=(1.35, 0.78, 0.55), turn=(25, 0, 12), segments=14)
    ball(0.42, (C.x + 0.36, C.y - 0.62, C.z + 0.52), paint, scale=(1.25, 0.78, 0.55), turn=(25, 0, -18), segments=14)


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
            for s, colour in ((1, YELLOW), (-1, "6EC6FF")):
                ball(0.44, (s * 0.86, C.y + 0.35, C.z + 0.78), paint, segments=14)
                torus(0.26, 0.09, (s * 0.7, C.y + 0.3, C.z + 0.64), tie, turn=(0, s * 50, 0), segments=20, sides=8,
                      tint=colour)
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
            ball(0.2, (C.x, C.y + 0.98, C.z + 0.3), tie, segments=12, tint=RED)
            capsule((C.x, C.y + 1.15, C.z + 0.25), (C.x, C.y + 1.45, C.z - 0.7), 0.32, paint, 0.16, segments=14)
        elif style == "Bun":
            _sides(paint)
            _fringe(paint)
            ball(0.5, (C.x, C.y + 0.35, C.z + 1.02), paint, segments=14)
            torus(0.3, 0.08, (C.x, C.y + 0.32, C.z + 0.82), tie, segments=20, sides=8, tint="FF8FC8")
        elif style == "Curly":
            for k in range(14):
                a = 2 * math.pi * k / 14
                ball(0.36, (0.98 * math.cos(a), C.y + 0.15 + 0.55 * math.sin(a) * 0.6, C.z + 0.35 + 0.55 * math.sin(a)),
                     paint, segments=9)
            _fringe(paint)
        elif style == "Spiky":
            _sides(paint)
            for k, (x, y) in enumerate(((-0.5, -0.3), (0, -0.45), (0.5, -0.3), (-0.3, 0.3), (0.3, 0.3))):
                lathe([(0.0, 0.0), (0.28, 0.0), (0.0, 0.7)], (x, C.y + y, C.z + 0.78), paint, segments=10,
                      turn=(20 * (-1 if y < 0 else 1), x * 30, 0))
        else:
            raise ValueError(f"no hair style {style}")


def hat(kind):
    name = f"Hat_{kind}"
    main = material(WHITE, 0.45, name=f"{name}Main")
    trim = material(WHITE, 0.4, name=f"{name}Trim")
    with part(name, ["Head"]):
        if kind == "Cap":
            ball(1.07, (C.x, C.y + 0.04, C.z + 0.22), main, scale=(1.0, 0.98, 0.82), dome=True, segments=16)
            ball(0.58, (C.x, C.y - 1.05, C.z + 0.28), main, scale=(1.15, 1.0, 0.14), segments=16)
            ball(0.13, (C.x, C.y + 0.04, C.z + 1.1), trim, segments=12, tint=YELLOW)
        elif kind == "Crown":
            # Low enough to rest on a bare head as on hair.
            cylinder(0.82, 0.5, (C.x, C.y, C.z + 0.6), main, segments=20, top=0.9)
            for k in range(5):
                a = 2 * math.pi * k / 5 + 0.3
                ball(0.16, (0.78 * math.cos(a), C.y + 0.78 * math.sin(a), C.z + 1.2), main, segments=8)
                ball(0.1, (0.84 * math.cos(a), C.y + 0.84 * math.sin(a), C.z + 0.78), trim, segments=8, tint="E8365D")
        elif kind == "Beanie":
            ball(1.1, (C.x, C.y + 0.05, C.z + 0.16), main, scale=(1.0, 0.98, 0.95), dome=True, segments=16)
            torus(1.0, 0.14, (C.x, C.y + 0.05, C.z + 0.22), trim, segments=28, sides=8)
            ball(0.3, (C.x, C.y + 0.05, C.z + 1.22), trim, segments=14)
        elif kind == "Party":
            lathe([(0.0, 0.0), (0.55, 0.0), (0.0, 1.5)], (C.x + 0.15, C.y, C.z + 0.75), main, segments=20,
                  turn=(0, 12, 0))
            torus(0.52, 0.08, (C.x + 0.15, C.y, C.z + 0.78), trim, segments=20, sides=6)
            ball(0.16, (C.x + 0.47, C.y, C.z + 2.2), trim, segments=12, tint=YELLOW)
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


