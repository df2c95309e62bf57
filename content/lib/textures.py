"""Pictures on models: a drawing of art.py's helpers as a material's picture, and sheets that carry it.

A model with no picture keeps no coordinates for one; a picture's coordinates are Blender's, (0, 0) at its bottom left.

    from art import circle, svg
    from textures import pictured, sheet
    paint = pictured("Badge", svg(256, 256, circle(128, 128, 100, "#FFD23F")), clear=True)
    sheet(lambda x, z: -0.5, (-0.4, 0.6, 0.4, 1.4), (0, 0, 1, 1), paint)   # a flat badge facing -y
"""

import os
import subprocess
import tempfile

import bmesh
import bpy

import shapes

NAMESPACES = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}
_folder = []


def _scratch():
    if not _folder:
        _folder.append(tempfile.mkdtemp(prefix="picture-"))
    return _folder[0]


def picture(name, drawing):
    """A Blender image of an SVG document (art.svg), kept inside the model that uses it."""
    if not drawing.lstrip().startswith("<svg"):
        raise ValueError(f"the picture {name} is no SVG document: make it with art.svg")
    namespaces = "".join(f' {key}="{value}"' for key, value in NAMESPACES.items() if key + "=" not in drawing)
    document = drawing.replace("<svg", "<svg" + namespaces, 1)
    source, pixels = os.path.join(_scratch(), f"{name}.svg"), os.path.join(_scratch(), f"{name}.png")
    with open(source, "w", encoding="utf-8") as out:
        out.write(document)
    drawn = subprocess.run(["rsvg-convert", "--unlimited", "-o", pixels, source], capture_output=True, text=True)
    if drawn.returncode != 0 or not os.path.isfile(pixels):
        raise ValueError(f"the picture {name} could not be drawn: {drawn.stderr.strip()}")
    image = bpy.data.images.load(pixels)
    image.name = name
    image.pack()
    return image


def pictured(name, drawing, clear=False, rough=0.5):
    """A material showing the picture over the vertex colours; `clear` lets its transparent parts show what is behind."""
    image = drawing if isinstance(drawing, bpy.types.Image) else picture(name, drawing)
    made = shapes.material("FFFFFF", rough, name=name)
    nodes, links = made.node_tree.nodes, made.node_tree.links
    shader = nodes["Principled BSDF"]
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image
    texture.interpolation = "Linear"
    texture.extension = "EXTEND"
    links.new(texture.outputs["Color"], shader.inputs["Base Color"])
    if clear:
        links.new(texture.outputs["Alpha"], shader.inputs["Alpha"])
        made.blend_method = "BLEND"
        made.shadow_method = "NONE"
    return made


def sheet(surface, area, tile, paint, columns=12, rows=12, occlusion=True):
    """A sheet over a surface seen from the front (-y): `surface`(x, z) gives its y; `area` (left, bottom, right, top)
    is what it covers in x and z, and `tile` (left, bottom, right, top) the part of the picture laid over it."""
    if not (area[0] < area[2] and area[1] < area[3]):
        raise ValueError(f"a sheet's area {area} must run left to right and bottom to top")
    bm = bmesh.new()
    uvs = bm.loops.layers.uv.new("UVMap")
    grid = []
    for row in range(rows + 1):
        line = []
        for column in range(columns + 1):
            u, v = column / columns, row / rows
            x, z = area[0] + (area[2] - area[0]) * u, area[1] + (area[3] - area[1]) * v
            line.append((bm.verts.new((x, surface(x, z), z)), (tile[0] + (tile[2] - tile[0]) * u,
                                                               tile[1] + (tile[3] - tile[1]) * v)))
        grid.append(line)
    for row in range(rows):
        for column in range(columns):
            # Anticlockwise seen from -y, so the sheet faces the front.
            corners = [grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]]
            face = bm.faces.new([vertex for vertex, _ in corners])
            for loop, (_, uv) in zip(face.loops, corners):
                loop[uvs].uv = uv
    bm.normal_update()
    return shapes._finish(bm, paint, (0, 0, 0), smooth=0, occlusion=occlusion)


__all__ = ["picture", "pictured", "sheet"]
