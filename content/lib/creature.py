"""Skeletons of their own for figures that are not children: a bat, a ghost, a golem, a dragon.

A creature names its joints as the humanoid rig does (name, parent, head, tail, deforms; Blender's axes, z up, facing
-y), makes its shapes inside `part(...)`, and lists its clips, each a pose as a function of the phase (clips.Clip,
clips.Pose). Turns are degrees about the model's axes at rest; moves are in model units.

    from creature import creature, part
    rig = creature([("Root", None, (0, 0, 0), (0, 0.4, 0), False), ("Body", "Root", (0, 0, 1), (0, 0, 2), True)])
    with part("Body", ["Body"]):
        ball(1, (0, 0, 1.5), paint)
    rig.clips.append(Clip("fly", 0.4, True, lambda t: Pose().turn("Body", x=10 * wave(t))))

`rig.only(...)` pins shapes to some joints here too (an eye to its own).
"""

import contextlib

import rig as humanoid
import shapes


class Creature(humanoid.Rig):
    """An armature of any joints; weights, clips and export are the humanoid rig's."""

    kind = "creature"

    def __init__(self, joints):
        super().__init__(joints, "Creature")


def creature(joints):
    """Puts a skeleton of these joints into this model."""
    shapes._state["rig"] = Creature(joints)
    return shapes._state["rig"]


@contextlib.contextmanager
def part(name, joints):
    """Shapes made inside make one mesh of the creature, weighted to the nearest of these joints."""
    made = shapes._state["rig"]
    unknown = [joint for joint in joints if joint not in made.names]
    if unknown:
        raise ValueError(f"no joint is called {', '.join(unknown)}")
    made.parts[name] = joints
    with shapes.piece(name, single=True) as piece:
        yield piece
