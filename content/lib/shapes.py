"""The modelling library of the 3D sources (*.model.py): rounded shapes in the family's colours, and the export.

Units and axes are Blender's while a source builds: z is up and a model faces -y, which glTF makes y up and +z. An
avatar is about 4 units tall; the plaza's props are built to its size. A source only builds; the baker then joins each
piece's shapes by material, bakes ambient occlusion into the vertex colours and writes the model.

    from shapes import *
    rbox((4.4, 1.2, 0.25), (0, 0, 1.1), ORANGE)          # a rounded plank
    with piece("Lid", at=(0, 0.6, 1.5)):               # a node of its own, which the game can turn
        rbox((2.8, 1.8, 0.4), (0, -0.6, 0.2), RED)
"""

import contextlib
import json
import math
import os

import bmesh
import bpy
import numpy
from mathutils import Matrix, Vector

# The family of look-and-sound.md, and the soft tints that go with it (sRGB).
VIOLET, SKY, GREEN, ORANGE, RED, INK = "7440E8", "2494F2", "2FAE3C", "FF961F", "EE3F57", "4D22AD"
PINK, CREAM, PEACH, MINT, LAVENDER, ICE, WHITE = "FFAFCB", "FFE2BC", "FFBE85", "9EE394", "B9A3FF", "A6D9FF", "FBF8FF"
YELLOW, GRASS, LEAF, LIME, WOOD, STONE, WATER = "FFD23F", "6FCF55", "3DBA4A", "9BE05C", "C98B55", "D9D4E8", "5CC6FF"

# Ambient occlusion: how far it looks, and how dark a closed corner gets.
AO_DISTANCE = 1.6
AO_SAMPLES = 48
AO_FLOOR = 0.38
BAKE_THREADS = 2

_state = {}


def begin():
    """Empties Blender's scene before a source runs."""
    for item in list(bpy.data.objects):
        bpy.data.objects.remove(item)
    for mesh in list(bpy.data.meshes):
        bpy.data.meshes.remove(mesh)
    _state.clear()
    _state.update(pieces={}, stack=[], materials={}, rig=None, occlusion=AO_DISTANCE, detail=1.0)
    _state["pieces"][""] = Piece("", None, (0, 0, 0))


def _linear(colour):
    """An sRGB colour written as six hex digits ("FF961F" or "#FF961F"), as linear red, green and blue."""
    digits = colour.removeprefix("#") if isinstance(colour, str) else ""
    if len(digits) != 6 or any(c not in "0123456789abcdefABCDEF" for c in digits):
        raise ValueError(f"{colour!r} is no colour: give six hex digits, such as ORANGE or 'FF961F'")
    channels = [int(digits[i : i + 2], 16) / 255 for i in (0, 2, 4)]
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]


def material(colour, rough=0.5, glow=0.0, name=None):
    """A toy-plastic material of one colour; `glow` makes it shine by itself (bulbs, windows, rings)."""
    key = name or f"{colour}" + (f"-r{rough}" if rough != 0.5 else "") + (f"-g{glow}" if glow else "")
    found = _state["materials"].get(key)
    if found:
        return found
    made = bpy.data.materials.new(key)
    made.use_nodes = True
    made.use_backface_culling = True
    shader = made.node_tree.nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = _linear(colour) + [1.0]
    shader.inputs["Roughness"].default_value = rough
    shader.inputs["Specular"].default_value = 0.4
    if glow:
        shader.inputs["Emission"].default_value = _linear(colour) + [1.0]
        shader.inputs["Emission Strength"].default_value = glow
    _state["materials"][key] = made
    return made


def _material(paint):
    return paint if isinstance(paint, bpy.types.Material) else material(paint)


class Piece:
    """A node of the model: the shapes made inside `piece(...)`, joined by material when the model is saved."""

    def __init__(self, name, parent, at, single=False):
        self.name, self.parent, self.at, self.single = name, parent, Vector(at), single
        self.objects = []


@contextlib.contextmanager
def piece(name, at=(0, 0, 0), single=False):
    """Shapes made inside belong to a node of that name whose origin is `at`, so that the game can move or turn it
    there (a lid about its hinge). Shapes keep the model's coordinates. `single` joins the piece's materials into one
    mesh, as slots in the order they were first used (a part of a figure)."""
    if name in _state["pieces"]:
        raise ValueError(f"the piece {name!r} is made twice")
    made = Piece(name, _current(), at, single)
    _state["pieces"][name] = made
    _state["stack"].append(made)
    try:
        yield made
    finally:
        _state["stack"].pop()


def detail(factor):
    """Multiplies how many segments round shapes get from here on: more for a close-up, fewer for a crowd."""
    _state["detail"] = factor


def _n(segments, least=3):
    return max(least, round(segments * _state["detail"]))


def _current():
    return _state["stack"][-1] if _state["stack"] else _state["pieces"][""]


# A group moves and turns the shapes made inside it, without a node of its own.
_frames = [Matrix.Identity(4)]


@contextlib.contextmanager
def group(at=(0, 0, 0), turn=0.0, scale=1.0):
    """Shapes made inside are moved to `at`, turned `turn` degrees about z and scaled, as one."""
    frame = Matrix.Translation(Vector(at)) @ Matrix.Rotation(math.radians(turn), 4, "Z") @ Matrix.Scale(scale, 4)
    _frames.append(_frames[-1] @ frame)
    try:
        yield
    finally:
        _frames.pop()


def _finish(bm, paint, at, turn=(0, 0, 0), bevel=0.0, segments=3, smooth=2, tint=None, occlusion=True):
    """Makes an object of a bmesh: rounded by a bevel and subdivision, smooth, in its piece."""
    mesh = bpy.data.meshes.new("shape")
    bm.to_mesh(mesh)
    bm.free()
    for polygon in mesh.polygons:
        polygon.use_smooth = True
    shape = bpy.data.objects.new("shape", mesh)
    bpy.context.scene.collection.objects.link(shape)
    shape.data.materials.append(_material(paint))
    rotation = Matrix.Identity(4)
    for axis, angle in zip("XYZ", turn):
        rotation = Matrix.Rotation(math.radians(angle), 4, axis) @ rotation
    shape.matrix_world = _frames[-1] @ Matrix.Translation(Vector(at)) @ rotation
    if bevel:
        modifier = shape.modifiers.new("bevel", "BEVEL")
        modifier.width, modifier.segments, modifier.limit_method = bevel, segments, "NONE"
        modifier.harden_normals = smooth == 0
        if smooth == 0:
            mesh.use_auto_smooth = True
    if smooth:
        modifier = shape.modifiers.new("round", "SUBSURF")
        modifier.levels = modifier.render_levels = 1 if smooth is True else smooth
    shape["tint"] = list(_linear(tint)) if tint else [1.0, 1.0, 1.0]
    shape["occluded"] = bool(occlusion)
    shape["bones"] = _state.get("only", 0)
    _current().objects.append(shape)
    return shape


def rbox(size, at, paint, bevel=None, turn=(0, 0, 0), smooth=0, tint=None, segments=None):
    """A box with rounded edges: `size` (x, y, z) centred on `at`. Its edges are rounded in two steps, or three where
    they are wide enough to show more; fewer `segments` round them more coarsely, for the many blocks of a wall seen
    from afar."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=size, verts=bm.verts)
    radius = min(min(size) * 0.3 if bevel is None else bevel, min(size) * 0.49)
    if segments is None:
        segments = 2 if radius < 0.2 else 3
    return _finish(bm, paint, at, turn, bevel=radius, segments=segments, smooth=smooth, tint=tint)


def ball(radius, at, paint, scale=(1, 1, 1), turn=(0, 0, 0), segments=24, dome=False, tint=None, occlusion=True, smooth=None):
    """A sphere, squashed by `scale`; `dome` keeps its upper half."""
    bm = bmesh.new()
    segments = _n(segments, 6)
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=max(segments // 2, 4), radius=radius)
    if dome:
        bmesh.ops.delete(bm, geom=[v for v in bm.verts if v.co.z < -1e-4], context="VERTS")
    bmesh.ops.scale(bm, vec=scale, verts=bm.verts)
    rounding = 0 if smooth is None else smooth
    return _finish(bm, paint, at, turn, smooth=rounding, tint=tint, occlusion=occlusion)


def cylinder(radius, height, at, paint, top=None, bevel=None, turn=(0, 0, 0), segments=32, tint=None, bottom=True):
    """An upright round post or disc with softened rims, standing on `at` (its base centre); `top` narrows it.
    `bottom=False` leaves out the base, for what stands on the ground and is never seen from below."""
    segments = _n(segments, 6)
    upper = radius if top is None else top
    rim = min(radius * 0.25, height * 0.3) if bevel is None else bevel
    rim = min(rim, height * 0.49, radius * 0.9, upper * 0.9)
    bm = bmesh.new()
    if rim <= 1e-4:
        bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=radius, radius2=upper, depth=height)
        bmesh.ops.translate(bm, vec=(0, 0, height / 2), verts=bm.verts)
        return _finish(bm, paint, at, turn, smooth=0, tint=tint)
    # Turned from its outline: each rim is a round corner of a few steps, the finer the wider it is, and the flat
    # faces and the side are one band each.
    steps = 1 if rim < 0.03 else 2 if rim < 0.12 else 3
    side = Vector((upper - radius, height)).normalized()

    def corner(start, point, end):
        return [tuple((1 - t) ** 2 * start + 2 * (1 - t) * t * point + t * t * end)
                for t in (k / steps for k in range(steps + 1))]

    base, crown = Vector((radius, 0)), Vector((upper, height))
    profile = [(0.0, 0.0)] if bottom else []
    profile += corner(base - Vector((rim, 0)), base, base + side * rim)
    profile += corner(crown - side * rim, crown, crown - Vector((rim, 0)))
    profile.append((0.0, height))
    _lathe_into(bm, profile, segments)
    return _finish(bm, paint, at, turn, smooth=0, tint=tint)


def capsule(start, end, radius, paint, end_radius=None, segments=14, tint=None):
    """A rounded limb from `start` to `end`, of `radius` there and `end_radius` at the end."""
    start, end = Vector(start), Vector(end)
    far = radius if end_radius is None else end_radius
    segments = _n(segments, 6)
    length = (end - start).length
    bm = bmesh.new()
    rings = []
    # Two half spheres joined by a tapered tube, along z from 0 to length; a quarter of the round in four steps is
    # enough for ends that mostly sit inside what they join.
    steps = max(2, min(segments // 2, 4))
    for i in range(steps + 1):
        a = math.pi / 2 * i / steps
        rings.append((radius * math.cos(a), -radius * math.sin(a)))
    profile = [(r, z) for r, z in reversed(rings)]
    for i in range(steps + 1):
        a = math.pi / 2 * i / steps
        profile.append((far * math.cos(a), length + far * math.sin(a)))
    _lathe_into(bm, profile, segments)
    axis = (end - start).normalized() if length > 1e-6 else Vector((0, 0, 1))
    rotation = Vector((0, 0, 1)).rotation_difference(axis).to_matrix().to_4x4()
    bmesh.ops.transform(bm, matrix=rotation, verts=bm.verts)
    return _finish(bm, paint, start, smooth=0, tint=tint)


def _lathe_into(bm, profile, segments):
    rings = []
    for radius, z in profile:
        if radius < 1e-5:
            rings.append([bm.verts.new((0, 0, z))])
            continue
        rings.append(
            [
                bm.verts.new((radius * math.cos(2 * math.pi * k / segments), radius * math.sin(2 * math.pi * k / segments), z))
                for k in range(segments)
            ]
        )
    for lower, upper in zip(rings, rings[1:]):
        for k in range(segments):
            if len(lower) == 1 and len(upper) == 1:
                continue
            if len(lower) == 1:
                bm.faces.new((lower[0], upper[k], upper[(k + 1) % segments]))
            elif len(upper) == 1:
                bm.faces.new((lower[k], upper[0], lower[(k + 1) % segments]))
            else:
                bm.faces.new((lower[k], lower[(k + 1) % segments], upper[(k + 1) % segments], upper[k]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)


def lathe(profile, at, paint, segments=32, scale=(1, 1, 1), turn=(0, 0, 0), smooth=0, tint=None):
    """A shape turned about z from a profile of (radius, height) points, bottom to top. A radius of 0 closes it."""
    bm = bmesh.new()
    _lathe_into(bm, profile, _n(segments, 6))
    bmesh.ops.scale(bm, vec=scale, verts=bm.verts)
    return _finish(bm, paint, at, turn, smooth=smooth, tint=tint)


def extrude(outline, depth, at, paint, bevel=None, turn=(0, 0, 0), smooth=0, tint=None):
    """A flat outline of (x, z) points, drawn facing -y and given `depth` along y with rounded edges (stars, signs)."""
    bm = bmesh.new()
    front = [bm.verts.new((x, -depth / 2, z)) for x, z in outline]
    back = [bm.verts.new((x, depth / 2, z)) for x, z in outline]
    bm.faces.new(front)
    bm.faces.new(list(reversed(back)))
    count = len(outline)
    for k in range(count):
        bm.faces.new((front[k], back[k], back[(k + 1) % count], front[(k + 1) % count]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    rim = depth * 0.3 if bevel is None else bevel
    # A thin sign's rim is a line at any distance: one step rounds it.
    return _finish(bm, paint, at, turn, bevel=rim, segments=1 if rim < 0.05 else 2, smooth=smooth, tint=tint)


def torus(radius, thickness, at, paint, turn=(0, 0, 0), segments=32, sides=10, squash=1.0, scale=(1, 1, 1), tint=None):
    """A ring lying flat about z."""
    bm = bmesh.new()
    segments, sides = _n(segments, 6), _n(sides, 4)
    rings = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        ring = []
        for j in range(sides):
            b = 2 * math.pi * j / sides
            r = radius + thickness * math.cos(b)
            ring.append(bm.verts.new((r * math.cos(a), r * math.sin(a), thickness * math.sin(b) * squash)))
        rings.append(ring)
    for i in range(segments):
        for j in range(sides):
            nxt = (i + 1) % segments
            bm.faces.new((rings[i][j], rings[nxt][j], rings[nxt][(j + 1) % sides], rings[i][(j + 1) % sides]))
    bmesh.ops.scale(bm, vec=scale, verts=bm.verts)
    return _finish(bm, paint, at, turn, smooth=0, tint=tint)


def tube(points, radius, paint, sides=8, closed=False, tint=None, occlusion=True):
    """A round tube along a line of points (smiles, strings, rails, frames), with round ends."""
    points = [Vector(p) for p in points]
    sides = _n(sides, 4)
    bm = bmesh.new()
    rings = []
    count = len(points)
    for i, point in enumerate(points):
        before = points[(i - 1) % count] if closed or i > 0 else point
        after = points[(i + 1) % count] if closed or i < count - 1 else point
        direction = (after - before).normalized()
        side = direction.cross(Vector((0, 0, 1)))
        if side.length < 1e-4:
            side = direction.cross(Vector((1, 0, 0)))
        side.normalize()
        up = side.cross(direction)
        rings.append(
            [bm.verts.new(point + radius * (math.cos(2 * math.pi * k / sides) * side + math.sin(2 * math.pi * k / sides) * up)) for k in range(sides)]
        )
    spans = count if closed else count - 1
    for i in range(spans):
        a, b = rings[i], rings[(i + 1) % count]
        for k in range(sides):
            bm.faces.new((a[k], a[(k + 1) % sides], b[(k + 1) % sides], b[k]))
    if not closed:
        bm.faces.new(list(reversed(rings[0])))
        bm.faces.new(rings[-1])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    made = _finish(bm, paint, (0, 0, 0), smooth=0, tint=tint, occlusion=occlusion)
    if not closed:
        for end in (points[0], points[-1]):
            ball(radius, end, paint, segments=sides, tint=tint, smooth=0, occlusion=occlusion)
    return made


def disc(radius, at, paint, segments=48, height=0.04, turn=(0, 0, 0), bottom=False):
    """A thin round plate lying on `at`, for painted spots and rings on floors: without the underside that lies on
    them, unless `bottom` (a plate seen from both sides)."""
    return cylinder(radius, height, at, paint, bevel=height * 0.4, segments=segments, turn=turn, bottom=bottom)


def occlusion(distance):
    """How far ambient occlusion looks in this model: a small prop wants less than a building."""
    _state["occlusion"] = distance


# ---------------------------------------------------------------- saving

def _meshes_of(piece):
    """Applies every shape's modifiers, then joins the piece's shapes by material; returns the joined objects."""
    depsgraph = bpy.context.evaluated_depsgraph_get()
    by_material = {}
    for shape in piece.objects:
        evaluated = shape.evaluated_get(depsgraph)
        mesh = bpy.data.meshes.new_from_object(evaluated, preserve_all_data_layers=True, depsgraph=depsgraph)
        mesh.transform(shape.matrix_world)
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = math.pi
        colours = mesh.color_attributes.new("tint", "FLOAT_COLOR", "CORNER")
        tint = list(shape["tint"]) + [1.0]
        colours.data.foreach_set("color", tint * len(mesh.loops))
        keep = mesh.attributes.new("occluded", "FLOAT", "CORNER")
        keep.data.foreach_set("value", [1.0 if shape["occluded"] else 0.0] * len(mesh.loops))
        bones = mesh.attributes.new("bones", "INT", "POINT")
        bones.data.foreach_set("value", [shape["bones"]] * len(mesh.vertices))
        by_material.setdefault(shape.data.materials[0].name, []).append(mesh)
    joined = [_join(meshes, f"{piece.name}.{name}" if piece.name else name) for name, meshes in by_material.items()]
    for shape in piece.objects:
        bpy.data.objects.remove(shape)
    return joined


def _bake_occlusion(objects):
    """Bakes ambient occlusion into each object's corners and multiplies it into the colour attribute COLOR_0."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = AO_SAMPLES
    scene.render.threads_mode = "FIXED"
    scene.render.threads = BAKE_THREADS
    scene.render.bake.target = "VERTEX_COLORS"
    if not scene.world:
        scene.world = bpy.data.worlds.new("sky")
    scene.world.light_settings.distance = _state["occlusion"]
    for target in objects:
        mesh = target.data
        light = mesh.color_attributes.new("light", "FLOAT_COLOR", "CORNER")
        mesh.color_attributes.active_color = light
        bpy.ops.object.select_all(action="DESELECT")
        target.select_set(True)
        bpy.context.view_layer.objects.active = target
        bpy.ops.object.bake(type="AO", target="VERTEX_COLORS")
        count = len(mesh.loops)
        baked, tint, kept = numpy.zeros(4 * count, "f4"), numpy.zeros(4 * count, "f4"), numpy.zeros(count, "f4")
        light.data.foreach_get("color", baked)
        mesh.color_attributes["tint"].data.foreach_get("color", tint)
        mesh.attributes["occluded"].data.foreach_get("value", kept)
        seen = numpy.where(kept > 0, baked.reshape(-1, 4)[:, 0], 1.0)
        shade = AO_FLOOR + (1 - AO_FLOOR) * numpy.clip(seen, 0, 1) ** 0.8
        out = tint.reshape(-1, 4) * shade[:, None]
        out[:, 3] = 1.0
        for name in ("light", "tint"):
            mesh.color_attributes.remove(mesh.color_attributes[name])
        mesh.attributes.remove(mesh.attributes["occluded"])
        if "bones" in mesh.attributes and not _state["rig"]:
            mesh.attributes.remove(mesh.attributes["bones"])
        # One colour a vertex: the exporter reads corner colours out of order.
        corners = numpy.zeros(count, "i4")
        mesh.loops.foreach_get("vertex_index", corners)
        total = numpy.zeros((len(mesh.vertices), 4), "f4")
        numpy.add.at(total, corners, out)
        total /= numpy.maximum(numpy.bincount(corners, minlength=len(mesh.vertices)), 1)[:, None]
        colour = mesh.color_attributes.new("COLOR_0", "FLOAT_COLOR", "POINT")
        colour.data.foreach_set("color", total.ravel())
        mesh.color_attributes.active_color = colour
        mesh.color_attributes.render_color_index = 0


def _join(meshes, name):
    """Joins meshes into one, keeping their split normals; the first mesh's material becomes slot 0."""
    holders = []
    for mesh in meshes:
        holder = bpy.data.objects.new("joining", mesh)
        bpy.context.scene.collection.objects.link(holder)
        holders.append(holder)
    bpy.ops.object.select_all(action="DESELECT")
    for holder in holders:
        holder.select_set(True)
    bpy.context.view_layer.objects.active = holders[0]
    if len(holders) > 1:
        bpy.ops.object.join()
    joined = holders[0].data
    joined.name = name
    bpy.data.objects.remove(holders[0])
    return joined


def _build_nodes():
    """Turns the pieces into objects: an empty for each named piece, a mesh object for each of its materials."""
    nodes, meshes = {}, []
    for name, item in _state["pieces"].items():
        if not name or item.single:
            continue
        empty = bpy.data.objects.new(name, None)
        bpy.context.scene.collection.objects.link(empty)
        empty.location = item.at
        nodes[name] = empty
    for name, item in _state["pieces"].items():
        if name in nodes and item.parent.name in nodes:
            nodes[name].parent = nodes[item.parent.name]
            nodes[name].location = item.at - item.parent.at
    bpy.context.view_layer.update()
    for name, item in _state["pieces"].items():
        made = _meshes_of(item)
        if item.single and made:
            made = [_join(made, name)]
        for mesh in made:
            label = name if item.single else mesh.materials[0].name if not name else f"{name}.{mesh.materials[0].name}"
            target = bpy.data.objects.new(label, mesh)
            bpy.context.scene.collection.objects.link(target)
            if name in nodes:
                mesh.transform(Matrix.Translation(-item.at))
                target.parent = nodes[name]
            target["piece"] = name
            meshes.append(target)
    bpy.context.view_layer.update()
    return meshes


def triangles():
    """How many triangles the saved model holds."""
    return sum(sum(len(p.vertices) - 2 for p in o.data.polygons) for o in bpy.data.objects if o.type == "MESH")


def _has_pictures():
    """Whether a material shows a picture (textures.py): only then are a picture's coordinates written."""
    return any(
        item.use_nodes and any(node.type == "TEX_IMAGE" and node.image for node in item.node_tree.nodes)
        for item in bpy.data.materials
    )


def save(folder):
    """Writes model.glb and events.json into the folder. The baker calls it once the source has run."""
    meshes = _build_nodes()
    if not meshes and not _state["rig"]:
        raise ValueError("the source made nothing")
    if meshes:
        _bake_occlusion(meshes)
    events = _state["rig"].finish(meshes) if _state["rig"] else {}
    bpy.ops.export_scene.gltf(
        filepath=os.path.join(folder, "model.glb"),
        export_format="GLB",
        export_apply=True,
        export_colors=True,
        export_texcoords=_has_pictures(),
        export_normals=True,
        export_yup=True,
        export_skins=True,
        export_animations=bool(events),
        export_nla_strips=True,
        export_def_bones=False,
        export_lights=False,
        export_cameras=False,
        export_extras=False,
    )
    with open(os.path.join(folder, "events.json"), "w") as sidecar:
        json.dump(events, sidecar, indent=1, sort_keys=True)
