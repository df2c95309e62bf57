"""The clip library of the humanoid rig: idle, walk, run, jump, fall, land, sit, swim, dance1 to dance4, wave, win, lose.

Each clip is a pose as a function of its phase (0 to 1), sampled 30 times a second. Turns are degrees about the model's
axes at rest: x forward and back (a negative x swings a limb forward), y across the body, z about the upright. Left is +x.
The rest pose holds the arms 34 degrees out from the body, and an arm's `out` counts from there.
Events go into the sidecar: "Footstep" when a foot meets the ground, "Jump" at take-off, "Land" at touch-down.
"""

import math
from dataclasses import dataclass, field

from rig import skeleton

TAU = 2 * math.pi


@dataclass
class Clip:
    name: str
    seconds: float
    loop: bool
    pose: object
    events: list = field(default_factory=list)


def wave(t, cycles=1, phase=0.0):
    return math.sin(TAU * (cycles * t + phase))


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def bump(t, start, end):
    """0 outside [start, end], rising to 1 and back inside it."""
    if t <= start or t >= end:
        return 0.0
    return math.sin(math.pi * (t - start) / (end - start))


class Pose(dict):
    def turn(self, joint, x=0.0, y=0.0, z=0.0):
        old = self.get(joint, ((0, 0, 0), None, None))
        self[joint] = ((old[0][0] + x, old[0][1] + y, old[0][2] + z), old[1], old[2])
        return self

    def move(self, joint, x=0.0, y=0.0, z=0.0):
        old = self.get(joint, ((0, 0, 0), None, None))
        self[joint] = (old[0], (x, y, z), old[2])
        return self

    def size(self, joint, x=1.0, y=1.0, z=1.0):
        old = self.get(joint, ((0, 0, 0), None, None))
        self[joint] = (old[0], old[1], (x, y, z))
        return self

    def arms_down(self, out=8.0):
        """The rest pose holds the arms away from the body; this lets them hang."""
        return self.turn("UpperArmL", y=out).turn("UpperArmR", y=-out)

    def arm(self, side, forward=0.0, out=0.0, elbow=0.0, twist=0.0, bend=0.0):
        """Swings a whole arm: `forward` up in front, `out` up at the side, `elbow` bends the forearm forward, and
        `bend` towards the head (for an arm held up)."""
        s = 1 if side == "L" else -1
        self.turn(f"UpperArm{side}", x=-forward, y=-s * out, z=s * twist)
        return self.turn(f"LowerArm{side}", x=-elbow, y=-s * bend)

    def leg(self, side, forward=0.0, knee=0.0, foot=0.0, out=0.0):
        s = 1 if side == "L" else -1
        self.turn(f"UpperLeg{side}", x=-forward, y=-s * out)
        self.turn(f"LowerLeg{side}", x=knee)
        return self.turn(f"Foot{side}", x=foot)

    def blink(self, t, at, length=0.06):
        closed = bump(t, at, at + length)
        for eye in ("EyeL", "EyeR"):
            self.size(eye, 1.0, 1.0, 1.0 - 0.9 * closed)
        return self


def idle(t):
    p = Pose().arms_down()
    breath = wave(t)
    p.move("Hips", z=-0.02 + 0.02 * breath)
    p.turn("Spine", x=1.5 * breath).turn("Chest", x=-2 * breath)
    p.size("Chest", 1 + 0.015 * breath, 1 + 0.02 * breath, 1)
    p.turn("Head", z=10 * wave(t, 1, 0.1) * bump(t, 0.15, 0.85), x=-3 * breath, y=3 * wave(t, 2))
    p.arm("L", out=2 * breath, elbow=6).arm("R", out=2 * breath, elbow=6)
    p.turn("FingersL", x=-10).turn("FingersR", x=-10)
    return p.blink(t, 0.33).blink(t, 0.82)


def stride(t, swing, knee, arms, bob, lean, bounce_phase=0.0):
    p = Pose().arms_down()
    s = wave(t)
    lift_l = max(0.0, -wave(t, 1, 0.0))
    lift_r = max(0.0, wave(t, 1, 0.0))
    p.move("Hips", z=-bob * 0.5 + bob * abs(wave(t, 1, 0.25 + bounce_phase)))
    p.turn("Hips", z=6 * s).turn("Chest", z=-9 * s, x=lean)
    p.turn("Head", z=3 * s, x=-lean * 0.6, y=2 * wave(t, 2))
    p.leg("L", forward=swing * s, knee=knee * lift_l + 8, foot=-10 * s)
    p.leg("R", forward=-swing * s, knee=knee * lift_r + 8, foot=10 * s)
    p.arm("L", forward=-arms * s, elbow=25 + 15 * max(0, -s)).arm("R", forward=arms * s, elbow=25 + 15 * max(0, s))
    return p


def walk(t):
    return stride(t, swing=26, knee=42, arms=24, bob=0.09, lean=4).blink(t, 0.6)


def run(t):
    p = stride(t, swing=44, knee=78, arms=42, bob=0.18, lean=14)
    p.turn("LowerArmL", x=-45).turn("LowerArmR", x=-45)
    return p


def jump(t):
    crouch = bump(t, 0.0, 0.3)
    stretch = ease((t - 0.2) / 0.5)
    p = Pose().arms_down()
    p.move("Hips", z=-0.3 * crouch + 0.1 * stretch)
    p.turn("Spine", x=12 * crouch - 6 * stretch).turn("Head", x=-8 * stretch)
    for side in "LR":
        p.leg(side, forward=35 * crouch + 20 * stretch, knee=70 * crouch + 45 * stretch, foot=-30 * crouch + 20 * stretch)
        p.arm(side, forward=-30 * crouch + 70 * stretch, out=60 * stretch, elbow=10)
    return p


def fall(t):
    p = Pose()
    flap = wave(t, 2)
    p.turn("Head", x=-10).turn("Spine", x=-6)
    p.arm("L", out=72 + 12 * flap, elbow=20 + 10 * flap).arm("R", out=72 - 12 * flap, elbow=20 - 10 * flap)
    p.leg("L", forward=25 + 10 * wave(t), knee=40, out=8).leg("R", forward=15 - 10 * wave(t), knee=55, out=8)
    p.turn("FingersL", x=-20).turn("FingersR", x=-20)
    return p


def land(t):
    squash = math.exp(-6 * t) * math.cos(1.5 * math.pi * t) if t < 1 else 0
    squash = max(squash, 0) * (1 - t)
    p = Pose().arms_down()
    p.move("Hips", z=-0.36 * squash)
    p.turn("Spine", x=16 * squash).turn("Head", x=-10 * squash)
    p.size("Chest", 1 + 0.06 * squash, 1 + 0.06 * squash, 1 - 0.05 * squash)
    for side in "LR":
        p.leg(side, forward=40 * squash, knee=80 * squash, foot=-40 * squash)
        p.arm(side, out=35 * squash, forward=20 * squash, elbow=20)
    return p


def sit(t):
    breath = wave(t)
    p = Pose().arms_down()
    p.move("Hips", z=-0.28 + 0.015 * breath, y=0.05)
    p.turn("Spine", x=4 + 1.5 * breath).turn("Head", z=12 * wave(t, 1, 0.2), x=-2 * breath)
    for side in "LR":
        p.leg(side, forward=88, knee=85 + 5 * wave(t, 1, 0.25 if side == "L" else 0.75), foot=-5)
        p.arm(side, forward=38, elbow=30, out=-4)
    return p.blink(t, 0.45)


def swim(t):
    s = wave(t)
    p = Pose()
    p.move("Hips", z=-0.05 + 0.06 * wave(t, 2))
    p.turn("Hips", x=-40).turn("Spine", x=-10).turn("Head", x=40 + 4 * wave(t, 2))
    p.arm("L", forward=110 + 60 * s, out=30, elbow=30 + 20 * wave(t, 1, 0.25))
    p.arm("R", forward=110 - 60 * s, out=30, elbow=30 - 20 * wave(t, 1, 0.25))
    p.leg("L", forward=-10 + 25 * wave(t, 2), knee=30 + 20 * wave(t, 2, 0.25), foot=35)
    p.leg("R", forward=-10 - 25 * wave(t, 2), knee=30 - 20 * wave(t, 2, 0.25), foot=35)
    return p


def dance1(t):
    """Side to side with a hop, waving both hands high."""
    beat = wave(t, 2)
    p = Pose()
    p.move("Hips", x=0.18 * wave(t), z=-0.12 + 0.12 * abs(beat))
    p.turn("Hips", y=6 * wave(t)).turn("Chest", y=-10 * wave(t)).turn("Head", y=12 * wave(t), x=-6)
    p.arm("L", out=80 + 10 * wave(t, 4), bend=20).arm("R", out=80 - 10 * wave(t, 4), bend=20)
    p.leg("L", knee=25 * max(0, beat), forward=12 * max(0, beat), out=6).leg("R", knee=25 * max(0, -beat), forward=12 * max(0, -beat), out=6)
    return p.blink(t, 0.7)


def dance2(t):
    """The twist: hips one way, shoulders the other, knees bouncing."""
    s = wave(t, 4)
    p = Pose()
    p.move("Hips", z=-0.18 + 0.08 * abs(s))
    p.turn("Hips", z=24 * s).turn("Chest", z=-34 * s).turn("Head", z=10 * s, x=-5)
    for side in "LR":
        p.leg(side, forward=22, knee=42 + 10 * abs(s), foot=-20)
        p.arm(side, forward=40, out=40, elbow=80, twist=10 * s)
    return p


def dance3(t):
    """Pointing up and down like a disco star, with a knee bounce."""
    up = wave(t, 2) > 0
    hold = abs(wave(t, 2))
    p = Pose()
    p.move("Hips", z=-0.1 + 0.1 * abs(wave(t, 4)))
    p.turn("Chest", y=(-14 if up else 14) * hold).turn("Head", z=(18 if up else -18) * hold)
    if up:
        p.arm("L", out=80 * hold + 10, elbow=5).arm("R", forward=20, out=20, elbow=90)
    else:
        p.arm("L", forward=20, out=20, elbow=90).arm("R", out=-10 + 40 * hold, forward=40 * hold, elbow=5)
    p.leg("L", forward=10, knee=20 * abs(wave(t, 4))).leg("R", forward=10, knee=20 * abs(wave(t, 4, 0.5)))
    return p.blink(t, 0.3)


def dance4(t):
    """A happy spin with claps on the way round."""
    p = Pose()
    p.turn("Root", z=360 * ease(t / 0.7))
    clap = abs(wave(t, 4))
    p.move("Hips", z=-0.08 + 0.1 * abs(wave(t, 4, 0.25)))
    p.turn("Head", x=-8, y=6 * wave(t, 2))
    p.arm("L", forward=70, out=40 - 40 * clap, elbow=40, twist=-20).arm("R", forward=70, out=40 - 40 * clap, elbow=40, twist=-20)
    p.leg("L", forward=10 * wave(t, 4), knee=20).leg("R", forward=-10 * wave(t, 4), knee=20)
    return p


def waving(t):
    p = Pose().arms_down()
    up = ease(t / 0.15) * (1 - ease((t - 0.85) / 0.15))
    p.arm("R", out=82 * up, bend=(30 + 28 * wave(t, 3)) * up, forward=12 * up)
    p.turn("HandR", y=10 * wave(t, 3, 0.2) * up)
    p.arm("L", elbow=8).turn("Head", z=-10 * up, y=-8 * up * wave(t, 1.5))
    p.move("Hips", z=0.02 * wave(t, 3))
    return p.blink(t, 0.5)


def win(t):
    hop = abs(wave(t, 2))
    p = Pose()
    p.move("Hips", z=0.35 * hop - 0.06)
    p.turn("Spine", x=-8 * hop).turn("Head", x=-15, z=8 * wave(t))
    for side in "LR":
        p.arm(side, out=86 + 6 * wave(t, 4), bend=12, forward=10)
        p.leg(side, knee=50 * hop, forward=30 * hop, foot=30 * hop)
    return p


def lose(t):
    p = Pose().arms_down(12)
    p.move("Hips", z=-0.1)
    p.turn("Spine", x=10).turn("Chest", x=6).turn("Head", x=12, z=16 * wave(t, 1))
    p.arm("L", forward=10, elbow=10).arm("R", forward=10, elbow=10)
    p.leg("L", knee=10, forward=4).leg("R", knee=10, forward=4)
    return p.blink(t, 0.2, 0.12)


def library():
    """Every clip, each with its events: (name, phase from 0 to 1, weight)."""
    steps = [("Footstep", 0.25, 1.0), ("Footstep", 0.75, 1.0)]
    return [
        Clip("idle", 3.0, True, idle),
        Clip("walk", 1.0, True, walk, steps),
        Clip("run", 0.6, True, run, steps),
        Clip("jump", 0.6, False, jump, [("Jump", 0.17, 1.0)]),
        Clip("fall", 0.8, True, fall),
        Clip("land", 0.5, False, land, [("Land", 0.0, 1.0)]),
        Clip("sit", 4.0, True, sit),
        Clip("swim", 1.4, True, swim),
        Clip("dance1", 2.0, True, dance1),
        Clip("dance2", 1.6, True, dance2),
        Clip("dance3", 2.0, True, dance3),
        Clip("dance4", 2.0, True, dance4),
        Clip("wave", 2.0, False, waving),
        Clip("win", 1.2, True, win),
        Clip("lose", 2.4, True, lose),
    ]


def add_all():
    """Adds every clip of the library to this model's skeleton."""
    skeleton().clips.extend(library())
