# The rock golem of the parkour levels: a chunky stack of rounded stones with moss on its head, glowing lava eyes and
# big fists. Its clips: "idle" (it breathes and sways), "spin" (it whirls round with its fists out), "die" (it
# crumbles down).
from clips import Clip, Pose, bump, ease, wave
from creature import creature, part
from critter import paint
from rig import only
from shapes import ball, material, rbox

ROCK, DARK, MOSS, GLOW = "C4A27C", "97775A", "7BD957", "FF8A1F"

rig = creature([
    ("Root", None, (0, 0, 0), (0, 0.4, 0), False),
    ("Body", "Root", (0, 0, 0.6), (0, 0, 2.2), True),
    ("Head", "Body", (0, 0, 2.4), (0, 0, 3.6), True),
    ("ArmL", "Body", (1.3, 0, 2.2), (2.0, 0, 1.2), True),
    ("ArmR", "Body", (-1.3, 0, 2.2), (-2.0, 0, 1.2), True),
    ("LegL", "Body", (0.6, 0, 0.7), (0.6, 0, 0.0), True),
    ("LegR", "Body", (-0.6, 0, 0.7), (-0.6, 0, 0.0), True),
])
plastic = paint(0.75, "Rock")
glow = material(GLOW, 0.3, glow=0.9, name="Glow")

with part("Golem", [name for name in rig.names if name != "Root"]):
    with only("Body"):
        rbox((2.6, 2.0, 1.8), (0, 0, 1.55), plastic, bevel=0.6, tint=ROCK)
        ball(0.45, (0.7, -0.95, 1.9), plastic, scale=(1, 0.4, 0.8), segments=8, tint=DARK)
        ball(0.35, (-0.8, -0.95, 1.2), plastic, scale=(1, 0.4, 0.8), segments=8, tint=DARK)
    with only("Head"):
        rbox((1.8, 1.6, 1.3), (0, -0.1, 3.0), plastic, bevel=0.5, tint=ROCK)
        ball(0.95, (0, -0.05, 3.55), plastic, scale=(1.0, 0.9, 0.35), dome=True, segments=12, tint=MOSS)
        for s in (1, -1):
            ball(0.24, (s * 0.42, -0.9, 3.05), glow, scale=(1, 0.4, 0.8), segments=10)
        rbox((0.8, 0.2, 0.16), (0, -0.92, 2.62), plastic, bevel=0.07, tint="5A4A3A")
    for s, side in ((1, "L"), (-1, "R")):
        with only(f"Arm{side}"):
            ball(0.55, (s * 1.55, 0, 2.0), plastic, segments=10, tint=DARK)
            rbox((0.95, 0.95, 0.95), (s * 1.95, -0.1, 1.1), plastic, bevel=0.35, tint=ROCK)
        with only(f"Leg{side}"):
            rbox((0.9, 1.1, 0.7), (s * 0.62, -0.1, 0.35), plastic, bevel=0.3, tint=DARK)


def idle(t):
    breath = wave(t)
    p = Pose()
    p.size("Body", 1 + 0.03 * breath, 1 + 0.03 * breath, 1 + 0.02 * breath)
    p.turn("Head", z=8 * wave(t, 1, 0.2))
    p.turn("ArmL", y=-6 * breath).turn("ArmR", y=6 * breath)
    return p


def spin(t):
    p = Pose()
    p.turn("Body", z=360 * t)
    p.move("Body", z=0.12 * abs(wave(t, 2)))
    p.turn("ArmL", y=-55).turn("ArmR", y=55)
    p.turn("LegL", x=15 * wave(t, 2)).turn("LegR", x=-15 * wave(t, 2))
    return p


def die(t):
    go = ease(t / 0.8)
    p = Pose()
    p.move("Body", z=-0.9 * go)
    p.move("Head", z=-0.5 * go, x=0.4 * go).turn("Head", y=35 * go)
    p.turn("ArmL", y=60 * go).turn("ArmR", y=-60 * go)
    p.size("Body", 1 + 0.2 * go, 1 + 0.2 * go, 1 - 0.45 * go)
    return p


rig.clips += [Clip("idle", 2.0, True, idle), Clip("spin", 0.6, True, spin), Clip("die", 1.0, False, die)]
