# A gem of the parkour levels: a faceted, glowing sky-blue jewel about 2.4 high, its middle at the origin, on a joint of
# its own. Its clips: "idle" (it turns and bobs where it floats) and "get" (it leaps, swells and spins as it is caught).
from clips import Clip, Pose, ease, wave
from creature import creature, part
from shapes import lathe, material

rig = creature([
    ("Root", None, (0, 0, 0), (0, 0.4, 0), False),
    ("Jewel", "Root", (0, 0, -1.25), (0, 0, 0.9), True),
])

with part("Gem", ["Jewel"]):
    lathe([(0.0, -1.25), (1.0, 0.1), (0.95, 0.45), (0.55, 0.85), (0.0, 0.9)], (0, 0, 0),
          material("36D2FF", 0.15, glow=0.35, name="Gem"), segments=8)


def idle(t):
    p = Pose()
    p.turn("Jewel", z=360 * t)
    p.move("Jewel", z=0.2 + 0.2 * wave(t, 2))
    p.turn("Jewel", x=6 * wave(t, 1, 0.25))
    return p


def get(t):
    leap, swell = ease(t / 0.5), ease(t)
    p = Pose()
    p.turn("Jewel", z=720 * swell)
    p.move("Jewel", z=0.2 + 0.9 * leap)
    grow = 1 + 0.6 * leap - 0.5 * ease((t - 0.6) / 0.4)
    p.size("Jewel", grow, grow, grow)
    return p


rig.clips += [Clip("idle", 2.5, True, idle), Clip("get", 0.3, False, get)]
