"""The logo, one sprite for each letter, and the scenery and the friends around it."""

from art import (
    INK,
    ORANGE,
    PINK,
    RED,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    YELLOW,
    circle,
    darker,
    define,
    ellipse,
    gradient,
    group,
    lighter,
    line,
    radial,
    rect,
    star,
    svg,
    tag,
)
from cast import HEIGHT, WIDTH, figure
from kelvaro import emit

LIME = "#4CCB55"
PEN = 88
BOX = (480, 620)
# Strokes about the middle of the base line, y down.
LETTERS = {
    "K": ("M-88 -310V0M84 -310L-84 -140M-26 -186L96 0", RED),
    "e": ("M-84 -98H88C88 -236 -92 -232 -92 -98C-92 6 20 18 70 -18", ORANGE),
    "l": ("M-8 -320V-44Q-8 0 32 0", "#FFC61F"),
    "v": ("M-84 -196L0 -2L84 -196", LIME),
    "a": ("M90 -196V0M90 -98A92 98 0 1 0 -94 -98A92 98 0 1 0 90 -98", TEAL),
    "r": ("M-52 -196V0M-52 -96Q-40 -204 62 -194", SKY),
    "o": ("M102 -100A102 102 0 1 0 -102 -100A102 102 0 1 0 102 -100", PINK),
}


def down(top, bottom, *stops):
    """A gradient between two heights, which a straight stroke needs since its box has no width."""
    marks = (tag("stop", offset=at, stop_color=colour, stop_opacity=opacity) for at, colour, opacity in stops)
    return define("linearGradient", *marks, gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=top, y2=bottom)


def letter(name, strokes, colour):
    top = -360 if name in "Kl" else -240
    pen = 70 if name == "e" else PEN
    art = group(line(strokes, INK, pen + 84), y=30) + line(strokes, INK, pen + 84)
    art += group(line(strokes, WHITE, pen + 46), y=14) + line(strokes, WHITE, pen + 46)
    art += group(line(strokes, darker(colour, 0.28), pen), y=14)
    art += line(strokes, down(top, 40, (0, lighter(colour, 0.35), 1), (1, colour, 1)), pen)
    shine = down(top, top + 210, (0, WHITE, 0.75), (1, WHITE, 0))
    art += group(line(strokes, shine, pen * 0.4), x=-7, y=-12)
    if name == "o":
        art += star(0, -92, 62, darker(ORANGE, 0.1)) + star(0, -99, 62, gradient("#FFF3A0", YELLOW))
    return svg(*BOX, group(art, x=BOX[0] / 2, y=470), scale=1.25)


def rainbow():
    bands = (RED, ORANGE, YELLOW, LIME, SKY, VIOLET)
    radii = (1120 - 62 * index for index in range(len(bands)))
    arcs = (line(f"M{1365 - r} 1500A{r} {r} 0 0 1 {1365 + r} 1500", lighter(c, 0.3), 64) for r, c in zip(radii, bands))
    return group(*arcs, opacity=0.8)


def cloud_bank(width, y, radius, fill, offset):
    puffs = []
    for index, x in enumerate(range(-offset, width + radius, int(radius * 1.3))):
        size = radius * (1, 0.74, 0.9, 0.66)[index % 4]
        puffs.append(circle(x, y + radius * (0, 0.1, 0.16, 0.04)[index % 4], size, fill))
    return "".join(puffs) + rect(0, y, width, radius * 3, fill)


def sky():
    art = rect(0, 0, 2731, 1536, gradient("#5B2FD6", "#8B55F2", "#E58BEA", "#FFC7B0"))
    art += ellipse(1365, 700, 1300, 800, radial((WHITE, 0.45), (WHITE, 0.16), (WHITE, 0)))
    art += rainbow() + cloud_bank(2731, 1330, 190, down(1130, 1500, (0, "#FBE3FF", 1), (1, "#D3B4FA", 1)), 60)
    return svg(2731, 1536, art, scale=0.75)


for name, (strokes, colour) in LETTERS.items():
    emit(f"Letter_{name}.svg", letter(name, strokes, colour))
emit("Sky.svg", sky())
emit("Clouds.svg", svg(3600, 300, cloud_bank(3600, 160, 150, down(10, 300, (0, WHITE, 1), (1, "#E6DAFF", 1)), 20), scale=0.7))
for name, who, pose, mood in [
    ("Zia", "zia", "cheer", "laugh"),
    ("Dorvessa", "dorvessa", "wave", "smile"),
    ("Blue", "azul", "cheer", "joy"),
    ("Green", "verde", "wave", "laugh"),
]:
    emit(f"{name}.svg", svg(WIDTH, HEIGHT, figure(who, pose, mood), scale=1.25))
