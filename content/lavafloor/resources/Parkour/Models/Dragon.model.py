# The dragon of the last parkour level: a big, round, cherry-red toy dragon with a cream belly, golden horns and back
# spikes, orange wings and a friendly, toothy grin. About 14 units long. Its clips: "fly" (the wings beat slowly, the
# tail sways), "cast" (it rears back and breathes out), "hurt" (it recoils and squints), "die" (it folds its wings and
# tumbles).
import math

from clips import Clip, Pose, bump, ease, wave
from creature import creature, part
from critter import eyes, paint
from rig import only
from shapes import ball, capsule, cylinder, extrude

RED, BELLY, HORN, WING, SPIKE, MOUTH = "E8433A", "FFD08A", "FFF1C9", "FF9A3C", "FFC93C", "7A1A2A"

rig = creature([
    ("Root", None, (0, 0, 0), (0, 0.6, 0), False),
    ("Body", "Root", (0, 2.2, 0), (0, -2.2, 0.2), True),
    ("Neck", "Body", (0, -2.4, 0.8), (0, -3.6, 2.0), True),
    ("Head", "Neck", (0, -3.6, 2.0), (0, -6.2, 2.6), True),
    ("Jaw", "Head", (0, -4.2, 1.6), (0, -6.4, 1.3), True),
    ("EyeL", "Head", (0.85, -5.5, 3.2), (0.85, -5.9, 3.2), True),
    ("EyeR", "Head", (-0.85, -5.5, 3.2), (-0.85, -5.9, 3.2), True),
    ("WingL", "Body", (2.2, 0.0, 1.8), (5.6, 0.4, 2.3), True),
    ("TipL", "WingL", (5.6, 0.4, 2.3), (9.2, 1.0, 1.8), True),
    ("WingR", "Body", (-2.2, 0.0, 1.8), (-5.6, 0.4, 2.3), True),
    ("TipR", "WingR", (-5.6, 0.4, 2.3), (-9.2, 1.0, 1.8), True),
    ("Tail", "Body", (0, 3.0, -0.2), (0, 6.0, -0.4), True),
    ("TailTip", "Tail", (0, 6.0, -0.4), (0, 9.4, 0.2), True),
    ("LegL", "Body", (1.7, -1.2, -2.0), (1.8, -1.5, -3.3), True),
    ("LegR", "Body", (-1.7, -1.2, -2.0), (-1.8, -1.5, -3.3), True),
])
plastic = paint(0.45, "Dragon")

with part("Dragon", [name for name in rig.names if name != "Root"]):
    with only("Body"):
        ball(3.2, (0, 0, 0), plastic, scale=(1, 1.2, 0.92), segments=20, tint=RED)
        ball(2.5, (0, -1.1, -0.9), plastic, scale=(0.95, 1.05, 0.85), segments=16, tint=BELLY)
        for i in range(4):
            cylinder(0.55 - 0.06 * i, 1.1 - 0.1 * i, (0, -1.6 + 1.5 * i, 2.75 - 0.1 * i), plastic, top=0.06,
                     segments=8, tint=SPIKE)
    with only("Neck", "Body"):
        capsule((0, -2.4, 0.9), (0, -3.7, 2.1), 1.35, plastic, 1.2, segments=12, tint=RED)
    with only("Head"):
        ball(1.9, (0, -4.8, 2.7), plastic, scale=(1, 1.05, 0.95), segments=18, tint=RED)
        ball(1.15, (0, -6.2, 2.1), plastic, scale=(1.1, 1.0, 0.75), segments=14, tint=RED)
        for s in (1, -1):
            cylinder(0.32, 1.5, (s * 0.9, -4.3, 4.0), plastic, top=0.05, turn=(-30, s * 18, 0), segments=8, tint=HORN)
            ball(0.13, (s * 0.4, -7.15, 2.45), plastic, segments=6, tint=MOUTH)
            ball(0.32, (s * 1.45, -5.6, 2.25), plastic, scale=(0.5, 1, 0.7), segments=8, tint="FF8FA8")
    eyes((0, -6.0, 3.2), 0.85, 0.5, plastic)
    with only("Jaw"):
        ball(1.0, (0, -5.95, 1.45), plastic, scale=(1.05, 1.05, 0.45), segments=12, tint=BELLY)
        ball(0.7, (0, -6.3, 1.62), plastic, scale=(1.1, 0.8, 0.3), segments=10, tint=MOUTH)
        for s in (1, -1):
            cylinder(0.12, 0.35, (s * 0.55, -6.8, 1.6), plastic, top=0.02, segments=6, tint="FFFFFF")
    for s, side in ((1, "L"), (-1, "R")):
        with only(f"Wing{side}", f"Tip{side}"):
            edge = [(2.0, 2.3), (5.6, 2.6), (9.4, 2.0), (8.2, 0.6), (7.0, 1.2), (5.8, -0.2), (4.6, 0.6), (3.4, -0.4),
                    (2.2, 0.6)]
            outline = [(s * x, z) for x, z in edge]
            extrude(outline if s > 0 else list(reversed(outline)), 0.3, (0, 0.5, 0), plastic, tint=WING)
            capsule((s * 2.1, 0.3, 2.2), (s * 5.6, 0.4, 2.6), 0.32, plastic, 0.26, segments=8, tint=RED)
            capsule((s * 5.6, 0.4, 2.6), (s * 9.3, 0.9, 2.0), 0.26, plastic, 0.12, segments=8, tint=RED)
        with only(f"Leg{side}"):
            capsule((s * 1.7, -1.2, -2.0), (s * 1.85, -1.6, -3.2), 0.75, plastic, 0.6, segments=10, tint=RED)
            ball(0.7, (s * 1.85, -1.9, -3.35), plastic, scale=(1, 1.3, 0.55), segments=10, tint=BELLY)
    with only("Tail", "TailTip", "Body"):
        for i in range(5):
            y = 3.2 + i * 1.4
            ball(1.45 - i * 0.24, (0, y, -0.3 + 0.1 * i), plastic, segments=12, tint=RED)
        ball(0.5, (0, 9.6, 0.25), plastic, scale=(1.5, 1.2, 0.35), turn=(0, 0, 45), segments=8, tint=SPIKE)


def fly(t):
    beat = wave(t)
    p = Pose()
    for s, side in ((1, "L"), (-1, "R")):
        p.turn(f"Wing{side}", y=-s * 32 * beat)
        p.turn(f"Tip{side}", y=-s * 22 * wave(t, 1, -0.15))
        p.turn(f"Leg{side}", x=10 * wave(t, 1, 0.3))
    p.move("Body", z=-0.35 * beat)
    p.turn("Neck", x=-5 * wave(t, 1, 0.2))
    p.turn("Tail", z=12 * wave(t, 1, 0.1)).turn("TailTip", z=18 * wave(t, 1, 0.25))
    return p.blink(t, 0.7, 0.08)


def cast(t):
    rear, breathe = bump(t, 0.0, 0.5), bump(t, 0.35, 0.95)
    p = fly(t * 2 % 1)
    p.turn("Neck", x=28 * rear - 22 * breathe).turn("Head", x=18 * rear - 14 * breathe)
    p.turn("Jaw", x=-40 * breathe)
    return p


def hurt(t):
    hit = bump(t, 0.0, 1.0)
    p = fly(t)
    p.turn("Body", y=14 * math.sin(t * 6 * math.pi) * (1 - t))
    p.turn("Neck", x=25 * hit).turn("Head", x=15 * hit)
    for side in "LR":
        p.size(f"Eye{side}", 1, 1, 1 - 0.8 * hit)
    return p


def die(t):
    go = ease(t / 0.7)
    p = Pose()
    for s, side in ((1, "L"), (-1, "R")):
        p.turn(f"Wing{side}", y=s * 60 * go).turn(f"Tip{side}", y=s * 70 * go)
        p.size(f"Eye{side}", 1, 1, 1 - 0.85 * go)
    p.turn("Body", y=70 * go, x=-20 * go)
    p.turn("Neck", x=35 * go).turn("Jaw", x=-25 * go)
    p.turn("Tail", x=-20 * go)
    return p


rig.clips += [Clip("fly", 0.9, True, fly), Clip("cast", 1.4, False, cast), Clip("hurt", 0.8, False, hurt),
              Clip("die", 2.0, False, die)]
