"""What the parkour's creatures share: one toy-plastic paint, coloured shape by shape through the vertex tint so that a
creature draws in one or two calls, and the big friendly eyes that blink."""

from rig import only
from shapes import ball, material

INK_EYE = "2B1A3A"


def paint(rough=0.45, name="Plastic"):
    """White, so that each shape's tint is its colour."""
    return material("FFFFFF", rough, name=name)


def eyes(centre, apart, size, plastic, forward=(0, -1, 0)):
    """Two round eyes with pupils and a glint, looking along `forward`, each pinned to its own joint."""
    cx, cy, cz = centre
    fx, fy, fz = forward
    for s, side in ((1, "L"), (-1, "R")):
        with only(f"Eye{side}"):
            x = cx + s * apart
            ball(size, (x, cy, cz), plastic, scale=(1, 0.6, 1.15), segments=14, tint="FFFFFF")
            ball(size * 0.62, (x + fx * size * 0.3, cy + fy * size * 0.42, cz + fz * size * 0.3 - size * 0.08), plastic,
                 scale=(1, 0.55, 1.1), segments=12, tint=INK_EYE)
            ball(size * 0.2, (x + s * size * 0.18 + fx * size * 0.6, cy + fy * size * 0.66, cz + size * 0.25), plastic,
                 segments=8, tint="FFFFFF")
