# The bat of the parkour levels: a round purple ball of fluff with big ears, big eyes, two small fangs and scalloped
# wings. Its clips: "fly" (the wings beat), "attack" (it rears and shouts a sound wave), "die" (it spins and drops).
from clips import Clip, Pose, bump, ease, wave
from creature import creature, part
from critter import eyes, paint
from shapes import ball, extrude

FUR, BELLY, WING, EAR = "7A4FD0", "C7B2FF", "5B3A9C", "FF9EC7"

rig = creature([
    ("Root", None, (0, 0, 0), (0, 0.4, 0), False),
    ("Body", "Root", (0, 0, -0.9), (0, 0, 0.9), True),
    ("EarL", "Body", (0.45, 0, 0.7), (0.7, 0, 1.6), True),
    ("EarR", "Body", (-0.45, 0, 0.7), (-0.7, 0, 1.6), True),
    ("WingL", "Body", (0.85, 0.1, 0.1), (2.0, 0.1, 0.25), True),
    ("TipL", "WingL", (2.0, 0.1, 0.25), (3.2, 0.1, 0.0), True),
    ("WingR", "Body", (-0.85, 0.1, 0.1), (-2.0, 0.1, 0.25), True),
    ("TipR", "WingR", (-2.0, 0.1, 0.25), (-3.2, 0.1, 0.0), True),
    ("EyeL", "Body", (0.38, -0.8, 0.2), (0.38, -1.0, 0.2), True),
    ("EyeR", "Body", (-0.38, -0.8, 0.2), (-0.38, -1.0, 0.2), True),
])
plastic = paint()

with part("Bat", [name for name in rig.names if name != "Root"]):
    ball(1.05, (0, 0, 0), plastic, segments=18, tint=FUR)
    ball(0.7, (0, -0.5, -0.3), plastic, scale=(1, 0.7, 0.9), segments=14, tint=BELLY)
    eyes((0, -0.86, 0.22), 0.36, 0.3, plastic)
    for s in (1, -1):
        # Ears, pink inside.
        ball(0.34, (s * 0.55, 0, 1.05), plastic, scale=(0.8, 0.5, 1.5), turn=(0, s * -18, 0), segments=12, tint=FUR)
        ball(0.2, (s * 0.56, -0.14, 1.0), plastic, scale=(0.7, 0.3, 1.3), turn=(0, s * -18, 0), segments=10, tint=EAR)
        # A fang, and a rosy cheek.
        ball(0.09, (s * 0.14, -1.0, -0.22), plastic, scale=(1, 0.8, 1.6), segments=6, tint="FFFFFF")
        ball(0.16, (s * 0.66, -0.78, -0.05), plastic, scale=(1, 0.4, 0.7), segments=8, tint="FF7FB0")
        # The wing: three scallops along its trailing edge, flat in the plane of the body.
        edge = [(0.8, 0.25), (2.0, 0.55), (3.3, 0.15), (2.9, -0.35), (2.45, -0.2), (2.0, -0.55), (1.55, -0.3),
                (1.1, -0.5), (0.8, -0.2)]
        outline = [(s * x, z) for x, z in edge]
        extrude(outline if s > 0 else list(reversed(outline)), 0.14, (0, 0.1, 0), plastic, turn=(0, 0, 0), tint=WING)
        # Little feet below.
        ball(0.16, (s * 0.3, -0.1, -1.0), plastic, scale=(1, 1.4, 0.7), segments=8, tint="FFB347")


def fly(t):
    p = Pose()
    beat = wave(t)
    for s, side in ((1, "L"), (-1, "R")):
        p.turn(f"Wing{side}", y=-s * 38 * beat)
        p.turn(f"Tip{side}", y=-s * 24 * wave(t, 1, -0.12))
        p.turn(f"Ear{side}", y=s * 6 * wave(t, 1, 0.3))
    p.move("Body", z=-0.18 * beat)
    p.turn("Body", x=4 * wave(t, 1, 0.25))
    return p.blink(t, 0.5, 0.12)


def attack(t):
    rear, shout = bump(t, 0.0, 0.45), bump(t, 0.35, 1.0)
    p = Pose()
    p.turn("Body", x=22 * rear - 20 * shout)
    p.size("Body", 1 + 0.18 * shout, 1 + 0.18 * shout, 1 + 0.18 * shout)
    for s, side in ((1, "L"), (-1, "R")):
        p.turn(f"Wing{side}", y=s * 30 * rear - s * 15 * shout, z=-s * 20 * shout)
        p.turn(f"Tip{side}", y=-s * 20 * shout)
        p.turn(f"Ear{side}", y=-s * 25 * shout)
    return p


def die(t):
    spin, drop = ease(t / 0.6), ease((t - 0.2) / 0.8)
    p = Pose()
    p.turn("Body", z=540 * spin, x=30 * drop)
    p.move("Body", z=-1.2 * drop)
    for s, side in ((1, "L"), (-1, "R")):
        p.turn(f"Wing{side}", y=s * 70 * drop)
        p.turn(f"Tip{side}", y=s * 60 * drop)
        p.size(f"Eye{side}", 1, 1, 1 - 0.85 * drop)
    return p


rig.clips += [Clip("fly", 0.42, True, fly), Clip("attack", 0.8, False, attack), Clip("die", 1.0, False, die)]
