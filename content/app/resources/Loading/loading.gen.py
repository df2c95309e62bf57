"""The transition screen: the slime that opens it, its tiles, and what the host and the gem stand on."""

import math

from art import INK, VIOLET, WHITE, YELLOW, circle, darker, ellipse, gradient, group, lighter, path, radial, svg
from kelvaro import emit


def outline(corners, reach):
    angles = (2 * math.pi * index / corners for index in range(corners))
    return "M" + "L".join(f"{reach(a) * math.sin(a):.1f} {-reach(a) * math.cos(a):.1f}" for a in angles) + "Z"


def wave(angle):
    return 462 + 20 * math.sin(9 * angle) + 10 * math.sin(4 * angle + 1)


def slime():
    return svg(1000, 1000, group(path(outline(360, wave), WHITE), x=500, y=500), trim=False, scale=1.4)


def slime_rim():
    """The same shape, of which only the outer tenth shows around the mask."""
    bands = [(1, "#1F9E33"), (0.992, "#62DD35"), (0.978, "#A6F75A"), (0.945, "#7BE83F"), (0.912, "#3FBE33")]
    art = "".join(group(path(outline(360, wave), colour), scale=size) for size, colour in bands)
    for index in range(36):
        angle = index * math.pi / 18
        reach = wave(angle) * (0.96, 0.935, 0.952)[index % 3]
        art += circle(reach * math.sin(angle), -reach * math.cos(angle), (7, 3, 5, 4)[index % 4], WHITE, opacity=0.7)
    return svg(1000, 1000, group(art, x=500, y=500), trim=False, scale=1.4)


def tile():
    """Reaches a little beyond its cell, so that no seam shows between neighbours."""
    face = gradient(lighter(VIOLET, 0.22), VIOLET)
    art = path(outline(6, lambda _: 254), darker(VIOLET, 0.15))
    art += path(outline(6, lambda _: 218), face, stroke=face, stroke_width=36, stroke_linejoin="round")
    return svg(444, 512, group(art, x=222, y=256), trim=False)


def cloud():
    puffs = [(120, 170, 85), (245, 130, 110), (400, 120, 115), (545, 135, 105), (660, 175, 80), (300, 200, 90), (480, 200, 90)]
    shade = "".join(circle(x, y + 20, radius, "#CDBBF7") for x, y, radius in puffs)
    body = "".join(circle(x, y, radius, radial(WHITE, WHITE, "#E9E0FF", y=0.3, radius=0.75)) for x, y, radius in puffs)
    return svg(780, 320, shade, body)


def medallion():
    art = circle(0, 34, 290, INK, opacity=0.25) + circle(0, 18, 290, darker(YELLOW, 0.3))
    art += circle(0, 0, 290, gradient(lighter(YELLOW, 0.4), "#FFAE1F")) + circle(0, 0, 232, gradient("#CDBBF7", WHITE, WHITE))
    for index in range(12):
        art += group(circle(0, -261, 13, WHITE, opacity=0.9), turn=index * 30)
    return svg(600, 660, group(art, ellipse(0, 170, 120, 22, INK, opacity=0.08), x=300, y=330))


emit("Slime.svg", slime())
emit("SlimeRim.svg", slime_rim())
emit("Tile.svg", tile())
emit("Cloud.svg", cloud())
emit("Medallion.svg", medallion())
