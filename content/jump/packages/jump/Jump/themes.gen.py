"""For each theme: the rock's tiles, the cave behind it and its distant shapes.

A rock tile lies on the point where four cells meet, and is named after those that are rock: 1 top left, 2 top right,
4 bottom left, 8 bottom right.
"""

import random

from art import WHITE, circle, darker, define, ellipse, gradient, group, lighter, mix, path, radial, rect, svg, tag
from kelvaro import emit
from mine_art import CELL, GEMS, THEMES, cluster, crystal, twinkle

# Tiles overlap by this much, which hides their seams.
BLEED = 8
HALF = CELL / 2 + BLEED
CORNER = "M-300 0H-44Q0 0 0-44V-300H-300Z"
SIDE = "M-300 0H300V-300H-300Z"
NOOK = "M-300 300H0V24Q0 0 24 0H300V-300H-300Z"
SHAPES = {
    **{mask: [(CORNER, turn)] for mask, turn in ((1, 0), (2, 90), (8, 180), (4, 270))},
    **{mask: [(SIDE, turn)] for mask, turn in ((3, 0), (10, 90), (12, 180), (5, 270))},
    **{mask: [(NOOK, turn)] for mask, turn in ((7, 0), (11, 90), (14, 180), (13, 270))},
    9: [(CORNER, 0), (CORNER, 180)],
    6: [(CORNER, 90), (CORNER, 270)],
}


def tile(*body):
    return svg(2 * HALF, 2 * HALF, group(*body, x=HALF, y=HALF), trim=False)


def moss(left, right, colour):
    def band(fill, drop):
        drips = [(x, 27 if x % 100 == 25 else 20) for x in range(-125, 150, 50) if left + 20 < x < right - 20]
        return rect(left, -8, right - left, 38 + drop, fill, 20) + "".join(circle(x, 24 + drop, r, fill) for x, r in drips)

    return band(darker(colour, 0.42), 9) + band(colour, 0) + rect(left + 14, -2, right - left - 28, 11, lighter(colour, 0.6), 6)


def edge_tile(mask, theme):
    body = ""
    for outline, turn in SHAPES[mask]:
        rims = ((mix(theme.rock, theme.far, 0.2), 124), (mix(theme.rock, theme.far, 0.5), 60), (darker(theme.rock), 18))
        strokes = "".join(path(outline, "none", stroke=colour, stroke_width=width) for colour, width in rims)
        inside = define("clipPath", path(outline, WHITE))
        body += group(path(outline, theme.rock), tag("g", strokes, clip_path=inside), turn=turn)
    left, right = mask & 5 == 4, mask & 10 == 8
    if left or right:
        body += moss(-200 if left else -8, 200 if right else 8, theme.moss)
    return tile(body)


def deep_tile(variant, theme):
    def stone(x, y, size):
        return ellipse(x, y + 5, size, size * 0.68, darker(theme.rock, 0.14)) + ellipse(
            x, y, size, size * 0.68, mix(theme.rock, theme.far, 0.2)
        )

    def gem(x, y, colour):
        return circle(x, y, 58, radial((colour, 0.45), (colour, 0))) + crystal(x - 13, y + 24, 58, colour, 28, 36)

    marks = ["", stone(-30, 30, 34) + stone(26, 52, 17), stone(36, -36, 24), stone(-44, -40, 15) + stone(30, 20, 42)]
    marks += [gem(-14, 10, GEMS[1]), gem(20, -16, GEMS[2]), gem(0, 22, GEMS[0])]
    return tile(rect(-HALF, -HALF, 2 * HALF, 2 * HALF, theme.rock), marks[variant])


def teeth(width, base, reach, step, colour):
    """A row of rounded stalactites, or with a negative reach stalagmites."""
    steps, x = f"M-100 {base - reach * 2}V{base}", -100
    while x < width:
        span, length = step * random.uniform(0.6, 1.3), reach * random.uniform(0.35, 1.3)
        steps += f"c{span * 0.35} 0 {span * 0.3} {length} {span / 2} {length}s{span * 0.15} {-length} {span / 2} {-length}"
        x += span
    return path(f"{steps}V{base - reach * 2}Z", colour)


def backdrop(theme, width=2800, height=1536):
    far, near = mix(theme.middle, theme.far, 0.4), mix(theme.middle, theme.far, 0.75)
    body = rect(0, 0, width, height, gradient(theme.top, theme.middle, theme.bottom))
    body += ellipse(width / 2, 800, 1200, 700, radial((WHITE, 0.35), (WHITE, 0)))
    for x in (500, 1250, 1900):
        body += path(f"M{x} 0h150l520 1400h-420Z", gradient((WHITE, 0.3), (WHITE, 0)))
    body += teeth(width, 230, 380, 300, far) + teeth(width, 1330, -400, 340, far)
    for index, x in enumerate(range(140, width, 420)):
        body += group(cluster(x, 1440, random.uniform(300, 520), GEMS[index % 5]), opacity=0.4)
    body += teeth(width, 90, 250, 230, near) + teeth(width, 1450, -190, 260, near)
    body += "".join(twinkle(random.uniform(0, width), random.uniform(300, 1200), random.uniform(8, 20)) for _ in range(26))
    return svg(width, height, body, scale=0.6)


for name, theme in THEMES.items():
    for mask in SHAPES:
        emit(f"{name}/Rock{mask}.svg", edge_tile(mask, theme))
    for variant in range(7):
        emit(f"{name}/Deep{variant}.svg", deep_tile(variant, theme))
    emit(f"{name}/Backdrop.svg", backdrop(theme))
    spikes = "M10 0Q50 30 62 130Q74 170 86 130Q96 50 120 40Q140 50 146 84Q156 110 166 84Q172 20 200 0Z"
    stone = path(spikes, gradient(theme.rock, mix(theme.rock, theme.far, 0.6)), stroke=darker(theme.rock), stroke_width=7)
    emit(f"{name}/Stalactite.svg", svg(210, 170, stone, pivot=(0.5, 0.92)))
