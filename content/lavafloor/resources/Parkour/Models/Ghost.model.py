# The ghost of the parkour levels: a soft, round, pale-lilac sheet with a wavy hem, little arms, big eyes and rosy
# cheeks. Its clips: "float" (it bobs and waves), "bite" (it leans in, its mouth opens wide and snaps), "die" (it
# spins, shrinks and fades down).
import math

from clips import Clip, Pose, bump, ease, wave
from creature import creature, part
from critter import eyes, paint
from rig import only
from shapes import ball, lathe

SHEET, HEM, MOUTH, CHEEK = "F3EEFF", "D9CCFF", "6A2350", "FF9EC0"

rig = creature([
    ("Root", None, (0, 0, 0), (0, 0.4, 0), False),
    ("Body", "Root", (0, 0, 0.4), (0, 0, 1.7), True),
    ("Head", "Body", (0, 0, 1.7), (0, 0, 3.6), True),
    ("ArmL", "Body", (1.2, -0.2, 1.6), (1.9, -0.4, 1.4), True),
    ("ArmR", "Body", (-1.2, -0.2, 1.6), (-1.9, -0.4, 1.4), True),
    ("Mouth", "Head", (0, -1.3, 1.75), (0, -1.6, 1.75), True),
    ("EyeL", "Head", (0.5, -1.2, 2.35), (0.5, -1.5, 2.35), True),
    ("EyeR", "Head", (-0.5, -1.2, 2.35), (-0.5, -1.5, 2.35), True),
])
plastic = paint(0.35, "Sheet")

with part("Ghost", ["Body", "Head", "ArmL", "ArmR", "Mouth", "EyeL", "EyeR"]):
    with only("Body", "Head"):
        # A dome of a head that flows down into a skirt.
        lathe([(0.0, 3.55), (0.8, 3.4), (1.35, 2.95), (1.55, 2.3), (1.5, 1.5), (1.42, 0.85), (1.5, 0.55), (0.0, 0.5)],
              (0, 0, 0), plastic, segments=20, smooth=1, tint=SHEET)
        for i in range(7):
            a = 2 * math.pi * (i + 0.5) / 7
            ball(0.42, (1.2 * math.cos(a), 1.2 * math.sin(a), 0.5), plastic, scale=(1, 1, 0.8), segments=10, tint=HEM)
    eyes((0, -1.28, 2.35), 0.5, 0.36, plastic)
    with only("Head"):
        for s in (1, -1):
            ball(0.24, (s * 0.95, -1.15, 1.95), plastic, scale=(1, 0.35, 0.7), segments=8, tint=CHEEK)
    with only("Mouth"):
        ball(0.34, (0, -1.42, 1.75), plastic, scale=(1.2, 0.4, 0.75), segments=12, tint=MOUTH)
        ball(0.12, (0, -1.53, 1.62), plastic, scale=(1.4, 0.5, 0.6), segments=8, tint="FF6F9A")
    for s, side in ((1, "L"), (-1, "R")):
        with only(f"Arm{side}"):
            ball(0.42, (s * 1.6, -0.3, 1.5), plastic, scale=(1.3, 0.8, 0.7), segments=10, tint=SHEET)


def float_(t):
    p = Pose()
    p.move("Body", z=0.15 * wave(t))
    p.turn("Body", y=5 * wave(t, 1, 0.25))
    p.turn("Head", z=8 * wave(t, 1, 0.1))
    p.turn("ArmL", y=-25 * wave(t, 2)).turn("ArmR", y=25 * wave(t, 2, 0.5))
    return p.blink(t, 0.4, 0.05)


def bite(t):
    lean, snap = bump(t, 0.0, 0.55), bump(t, 0.3, 0.75)
    p = Pose()
    p.turn("Body", x=-18 * lean).move("Body", y=-0.6 * lean)
    p.size("Mouth", 1 + 0.8 * snap, 1, 1 + 2.2 * snap)
    p.turn("ArmL", y=-50 * lean, z=20 * lean).turn("ArmR", y=50 * lean, z=-20 * lean)
    for side in "LR":
        p.size(f"Eye{side}", 1, 1, 1 - 0.6 * snap)
    return p


def die(t):
    go = ease(t)
    p = Pose()
    p.turn("Body", z=720 * go)
    shrink = 1 - 0.8 * go
    p.size("Body", shrink, shrink, shrink)
    p.move("Body", z=-0.3 * go)
    for side in "LR":
        p.size(f"Eye{side}", 1, 1, 0.15 + 0.85 * (1 - go))
    return p


rig.clips += [Clip("float", 1.6, True, float_), Clip("bite", 1.1, False, bite), Clip("die", 0.9, False, die)]
