"""The world avatar's accessories: on the head, on the back and at the waist, one part mesh each.

The head's ride with the head joint, the back's with the chest, the waist's with the hips, so that each keeps its place
through every clip. The figure faces -y, so the back is +y.

Each item has one material, white, and its colours are tints: a part shows its item's first material only.
"""

import math

from rig import HEAD_CENTRE, part
from shapes import RED, WHITE, YELLOW, ball, capsule, cylinder, material, rbox, torus
from wardrobe_names import BACK_ACCESSORIES, HEAD_ACCESSORIES, WAIST_ACCESSORIES  # noqa: F401

C = HEAD_CENTRE


def head(kind):
    name = f"Accessory_{kind}"
    main = material(WHITE, 0.35, name=f"{name}Main")
    with part(name, ["Head"]):
        if kind in ("Glasses", "Shades"):
            lens = "BDE8FF" if kind == "Glasses" else "3B2A6B"
            frame = "9B6BFF" if kind == "Glasses" else "F4485E"
            for s in (1, -1):
                torus(0.24, 0.05, (s * 0.36, C.y - 0.96, C.z - 0.08), main, turn=(90, 0, 0), segments=20, sides=6,
                      tint=frame)
                cylinder(0.21, 0.03, (s * 0.36, C.y - 0.96, C.z - 0.08), main, turn=(90, 0, 0), segments=20, tint=lens)
                capsule((s * 0.6, C.y - 0.9, C.z - 0.04), (s * 0.95, C.y - 0.2, C.z + 0.02), 0.04, main, segments=6,
                        tint=frame)
            capsule((0.13, C.y - 0.98, C.z - 0.03), (-0.13, C.y - 0.98, C.z - 0.03), 0.04, main, segments=6, tint=frame)
        elif kind == "Flower":
            # A big daisy over one ear.
            at = (C.x + 0.78, C.y - 0.3, C.z + 0.6)
            for k in range(6):
                a = 2 * math.pi * k / 6
                ball(0.18, (at[0] + 0.2 * math.cos(a), at[1] - 0.05, at[2] + 0.2 * math.sin(a)), main,
                     scale=(1, 0.5, 1), segments=10)
            ball(0.14, (at[0], at[1] - 0.12, at[2]), main, segments=10, tint=YELLOW)
        elif kind == "Headphones":
            torus(1.05, 0.08, (C.x, C.y + 0.05, C.z + 0.1), main, turn=(90, 0, 90), segments=28, sides=6, tint="9B6BFF")
            for s in (1, -1):
                cylinder(0.32, 0.22, (s * 1.0, C.y, C.z - 0.1), main, turn=(0, 90, 0), segments=20, bevel=0.06,
                         tint="FF7EB6")
        else:
            raise ValueError(f"no head accessory {kind}")


def back(kind):
    name = f"Accessory_{kind}"
    main = material(WHITE, 0.45, name=f"{name}Main")
    with part(name, ["Chest"]):
        for s in (1, -1):
            # The straps over the shoulders.
            torus(0.2, 0.05, (s * 0.3, 0.05, 2.0), main, turn=(0, 90, 0), segments=16, sides=6, scale=(1, 2.6, 1.4),
                  tint="3B2A6B")
        if kind == "PizzaBag":
            # The delivery's warm box, red with a yellow slice on it.
            rbox((1.2, 0.5, 1.0), (0, 0.78, 1.72), main, bevel=0.12, tint=RED)
            rbox((1.24, 0.52, 0.12), (0, 0.78, 2.18), main, bevel=0.05, tint="FFE6A8")
            ball(0.24, (0, 1.04, 1.66), main, scale=(1, 0.2, 1), segments=8, tint=YELLOW)
            for x, z in ((-0.06, 1.7), (0.07, 1.6)):
                ball(0.05, (x, 1.07, z), main, segments=8, tint="E8365D")
        elif kind == "Backpack":
            rbox((0.9, 0.44, 1.0), (0, 0.72, 1.66), main, bevel=0.2, tint="4FB8FF")
            rbox((0.6, 0.18, 0.42), (0, 0.98, 1.5), main, bevel=0.08, tint=YELLOW)
        elif kind == "Wings":
            for s in (1, -1):
                ball(0.5, (s * 0.5, 0.72, 1.92), main, scale=(1.2, 0.12, 0.9), turn=(0, s * 20, 0), segments=14,
                     tint="BDE8FF")
                ball(0.34, (s * 0.42, 0.7, 1.45), main, scale=(1.1, 0.12, 0.9), turn=(0, s * -15, 0), segments=12,
                     tint="FF7EB6")
        elif kind == "ToolBag":
            # The repairs' bag: an orange case with a spanner's handle out of its top.
            rbox((1.1, 0.5, 0.9), (0, 0.76, 1.62), main, bevel=0.14, tint="FF8A2B")
            rbox((1.14, 0.52, 0.14), (0, 0.76, 2.04), main, bevel=0.05, tint="3B2A6B")
            capsule((0.28, 0.78, 2.0), (0.46, 0.78, 2.5), 0.07, main, segments=6, tint="C9D3DD")
            torus(0.13, 0.05, (0.5, 0.78, 2.6), main, turn=(90, 0, 0), segments=14, sides=6, tint="C9D3DD")
        else:
            raise ValueError(f"no back accessory {kind}")


def waist(kind):
    name = f"Accessory_{kind}"
    main = material(WHITE, 0.45, name=f"{name}Main")
    with part(name, ["Hips"]):
        if kind == "BeltBag":
            torus(0.6, 0.05, (0, 0, 1.28), main, segments=28, sides=6, scale=(1, 0.88, 1), tint="3B2A6B")
            rbox((0.6, 0.24, 0.3), (0.2, -0.6, 1.24), main, bevel=0.1, tint="FFD23F")
        elif kind == "Tutu":
            torus(0.66, 0.16, (0, 0, 1.2), main, segments=28, sides=8, squash=0.5, scale=(1, 0.88, 1),
                  tint="FF7EB6")
        elif kind == "Tail":
            # A fluffy bunny's tail.
            ball(0.22, (0, 0.58, 1.18), main, segments=12)
        else:
            raise ValueError(f"no waist accessory {kind}")
