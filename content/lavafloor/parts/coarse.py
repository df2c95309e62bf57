"""Keeps the island's models light for the software renderer, which pays for every triangle: the shapes made so far
lose most of their triangles where that changes their outline least.

A racer runs five at a time and is seen from a few metres away, so a fraction of the modelling library's detail is
enough."""

import bpy


def coarser(ratio=0.35):
    for shape in bpy.data.objects:
        if shape.type != "MESH":
            continue
        modifier = shape.modifiers.new("coarser", "DECIMATE")
        modifier.decimate_type = "COLLAPSE"
        modifier.ratio = ratio
