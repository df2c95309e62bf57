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

import bpy

import rig as humanoid
import shapes


class Creature(humanoid.Rig):
    """An armature of any joints; weights, clips and export are the humanoid rig's."""

    def __init__(self, joints):
        self.names = [joint[0] for joint in joints]
        data = bpy.data.armatures.new("Creature")
        self.armature = bpy.data.objects.new("Creature", data)
        bpy.context.scene.collection.objects.link(self.armature)
        bpy.context.view_layer.objects.active = self.armature
        bpy.ops.object.mode_set(mode="EDIT")
        for name, parent, head, tail, deforms in joints:
            bone = data.edit_bones.new(name)
            bone.head, bone.tail, bone.use_deform = head, tail, deforms
            bone.roll = 0
            if parent:
                bone.parent = data.edit_bones[parent]
        bpy.ops.object.mode_set(mode="OBJECT")
        self.rest = {bone.name: bone.matrix_local.to_quaternion() for bone in data.bones}
        self.segments = {bone.name: (bone.head_local.copy(), bone.tail_local.copy()) for bone in data.bones}
        self.parts = {}
        self.only = []
        self.clips = []

    def finish(self, meshes):
        for target in meshes:
            allowed = self.parts.get(target["piece"])
            if allowed is None:
                raise ValueError(f"{target.name} is not a part of the creature: make shapes inside part(...)")
            groups = {name: target.vertex_groups.new(name=name) for name in self.names}
            sets = [0] * len(target.data.vertices)
            if "bones" in target.data.attributes:
                target.data.attributes["bones"].data.foreach_get("value", sets)
                target.data.attributes.remove(target.data.attributes["bones"])
            for vertex in target.data.vertices:
                chosen = self.only[sets[vertex.index] - 1] if sets[vertex.index] else allowed
                for name, weight in self.weights(target.matrix_world @ vertex.co, chosen):
                    groups[name].add([vertex.index], weight, "REPLACE")
            for name, group in groups.items():
                if not any(g.group == group.index for v in target.data.vertices for g in v.groups):
                    target.vertex_groups.remove(group)
            target.parent = self.armature
            modifier = target.modifiers.new("rig", "ARMATURE")
            modifier.object = self.armature
        return {clip.name: self._make(clip) for clip in self.clips}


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
