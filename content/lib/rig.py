"""The humanoid rig that every figure shares: the world's avatar, the lava-floor racers and the parkour player.

Its joints, their names and order are fixed (docs/content.md lists them); new joints may only be added at the end, so
that a part mesh made against any copy of the skeleton binds to any other by joint name. The origin is at the feet and
the figure faces -y (glTF's +z); it is about 4 units tall.

    from shapes import *
    from rig import part, skeleton
    skeleton()
    with part("Shoes", ["FootL", "ToesL", "FootR", "ToesR"]):
        ...shapes...
"""

import contextlib
import math

import bpy
from mathutils import Matrix, Quaternion, Vector

import shapes

# name, parent, head, tail, deforms. Left is +x.
JOINTS = [
    ("Root", None, (0, 0, 0), (0, 0.4, 0), False),
    ("Hips", "Root", (0, 0, 1.12), (0, 0, 1.42), True),
    ("Spine", "Hips", (0, 0, 1.42), (0, 0, 1.74), True),
    ("Chest", "Spine", (0, 0, 1.74), (0, 0, 2.12), True),
    ("Neck", "Chest", (0, 0, 2.12), (0, 0, 2.3), True),
    ("Head", "Neck", (0, 0, 2.3), (0, 0, 3.9), True),
    ("EyeL", "Head", (0.34, -0.8, 3.0), (0.34, -1.0, 3.0), True),
    ("EyeR", "Head", (-0.34, -0.8, 3.0), (-0.34, -1.0, 3.0), True),
    ("ShoulderL", "Chest", (0.12, 0, 2.02), (0.46, 0, 2.02), True),
    ("UpperArmL", "ShoulderL", (0.46, 0, 2.02), (0.74, 0, 1.6), True),
    ("LowerArmL", "UpperArmL", (0.74, 0, 1.6), (0.9, 0, 1.2), True),
    ("HandL", "LowerArmL", (0.9, 0, 1.2), (0.96, 0, 1.02), True),
    ("FingersL", "HandL", (0.96, 0, 1.02), (1.0, 0, 0.86), True),
    ("ItemL", "HandL", (0.97, -0.04, 0.98), (0.97, -0.3, 0.98), False),
    ("ShoulderR", "Chest", (-0.12, 0, 2.02), (-0.46, 0, 2.02), True),
    ("UpperArmR", "ShoulderR", (-0.46, 0, 2.02), (-0.74, 0, 1.6), True),
    ("LowerArmR", "UpperArmR", (-0.74, 0, 1.6), (-0.9, 0, 1.2), True),
    ("HandR", "LowerArmR", (-0.9, 0, 1.2), (-0.96, 0, 1.02), True),
    ("FingersR", "HandR", (-0.96, 0, 1.02), (-1.0, 0, 0.86), True),
    ("ItemR", "HandR", (-0.97, -0.04, 0.98), (-0.97, -0.3, 0.98), False),
    ("UpperLegL", "Hips", (0.3, 0, 1.1), (0.3, 0, 0.62), True),
    ("LowerLegL", "UpperLegL", (0.3, 0, 0.62), (0.3, 0, 0.22), True),
    ("FootL", "LowerLegL", (0.3, 0, 0.22), (0.3, -0.3, 0.08), True),
    ("ToesL", "FootL", (0.3, -0.3, 0.08), (0.3, -0.5, 0.08), True),
    ("UpperLegR", "Hips", (-0.3, 0, 1.1), (-0.3, 0, 0.62), True),
    ("LowerLegR", "UpperLegR", (-0.3, 0, 0.62), (-0.3, 0, 0.22), True),
    ("FootR", "LowerLegR", (-0.3, 0, 0.22), (-0.3, -0.3, 0.08), True),
    ("ToesR", "FootR", (-0.3, -0.3, 0.08), (-0.3, -0.5, 0.08), True),
]
NAMES = [joint[0] for joint in JOINTS]
# Where figures stand out from the skeleton: places for a hat or a held thing, in model units.
HEAD_CENTRE = Vector((0, 0, 3.02))
HEAD_RADIUS = 0.98
FPS = 30
# How sharply a vertex's weight falls with its distance from a joint's bone: higher keeps limbs stiffer.
FALLOFF = 6
INFLUENCES = 4


class Rig:
    """An armature of these joints (name, parent, head, tail, deforms), the humanoid's unless others are given."""

    # What the rig is called in its errors.
    kind = "figure"

    def __init__(self, joints=JOINTS, name="Humanoid"):
        self.names = [joint[0] for joint in joints]
        data = bpy.data.armatures.new(name)
        self.armature = bpy.data.objects.new(name, data)
        bpy.context.scene.collection.objects.link(self.armature)
        bpy.context.view_layer.objects.active = self.armature
        bpy.ops.object.mode_set(mode="EDIT")
        for joint, parent, head, tail, deforms in joints:
            bone = data.edit_bones.new(joint)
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

    def weights(self, point, allowed):
        """Automatic weights: the nearest bones of those allowed, by distance to each bone's segment."""
        scored = []
        for name in allowed:
            head, tail = self.segments[name]
            along = tail - head
            t = max(0.0, min(1.0, (point - head).dot(along) / along.length_squared))
            distance = max((point - (head + along * t)).length, 0.02)
            scored.append((distance**-FALLOFF, name))
        scored.sort(reverse=True)
        scored = scored[:INFLUENCES]
        total = sum(score for score, _ in scored)
        return [(name, score / total) for score, name in scored if score / total > 0.01]

    def finish(self, meshes):
        """Binds the part meshes and makes the clips; returns the clip events for the sidecar."""
        for target in meshes:
            allowed = self.parts.get(target["piece"])
            if allowed is None:
                raise ValueError(f"{target.name} is not a part of the {self.kind}: make shapes inside part(...)")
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
        events = {}
        for clip in self.clips:
            events[clip.name] = self._make(clip)
        return events

    def local(self, name, turn):
        """A turn about the model's axes at rest (x, y, z degrees), as a rotation in the joint's own frame."""
        x, y, z = (math.radians(a) for a in turn)
        model = Quaternion((0, 0, 1), z) @ Quaternion((0, 1, 0), y) @ Quaternion((1, 0, 0), x)
        rest = self.rest[name]
        return rest.inverted() @ model @ rest

    def _make(self, clip):
        armature = self.armature
        armature.animation_data_create()
        action = bpy.data.actions.new(clip.name)
        armature.animation_data.action = action
        frames = max(2, round(clip.seconds * FPS))
        for frame in range(frames + 1):
            pose = clip.pose(frame / frames)
            for bone in armature.pose.bones:
                bone.rotation_mode = "QUATERNION"
                turn, move, size = pose.get(bone.name, ((0, 0, 0), None, None))
                bone.rotation_quaternion = self.local(bone.name, turn)
                rest = self.rest[bone.name]
                bone.location = rest.inverted() @ Vector(move) if move else Vector()
                bone.scale = size or (1, 1, 1)
                for path in ("rotation_quaternion", "location", "scale"):
                    bone.keyframe_insert(path, frame=frame + 1)
        for curve in action.fcurves:
            for key in curve.keyframe_points:
                key.interpolation = "LINEAR"
        track = armature.animation_data.nla_tracks.new()
        track.name = clip.name
        track.strips.new(clip.name, 1, action)
        armature.animation_data.action = None
        for bone in armature.pose.bones:
            bone.rotation_quaternion, bone.location, bone.scale = Quaternion(), Vector(), Vector((1, 1, 1))
        return {
            "seconds": round(frames / FPS, 4),
            "loop": clip.loop,
            "events": [
                {"name": name, "time": round(phase * frames / FPS, 4), "weight": weight} for name, phase, weight in clip.events
            ],
        }


def skeleton():
    """Puts the shared skeleton into this model."""
    if not shapes._state["rig"]:
        shapes._state["rig"] = Rig()
    return shapes._state["rig"]


@contextlib.contextmanager
def part(name, bones):
    """Shapes made inside make one part mesh of the figure, weighted to these joints only (one or two materials)."""
    rig = skeleton()
    unknown = [bone for bone in bones if bone not in NAMES]
    if unknown:
        raise ValueError(f"no joint is called {', '.join(unknown)}")
    rig.parts[name] = bones
    with shapes.piece(name, single=True) as made:
        yield made


@contextlib.contextmanager
def only(*bones):
    """Shapes made inside follow these joints alone, whatever lies nearer (an eye that blinks, a cheek that does not)."""
    rig = skeleton()
    rig.only.append(list(bones))
    before = shapes._state.get("only", 0)
    shapes._state["only"] = len(rig.only)
    try:
        yield
    finally:
        shapes._state["only"] = before
