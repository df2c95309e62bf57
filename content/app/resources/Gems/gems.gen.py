"""The twelve magic gems, each from the front ("stone_blue") and from above ("stone_blue_top").

Every gem has a cut of its own, so that a child can tell them apart without relying on colour.
"""
import math

from kelvaro import emit

SIZE = 400
LIGHT_ANGLE = math.radians(-125)
TABLE_SCALE = 0.56


def ring(sides, width, height, turn=0.0, dent=1.0):
    """Corners around the centre, clockwise from the top. `dent` pulls every second one in."""
    corners = []
    for i in range(sides):
        angle = (i + turn) * math.tau / sides
        reach = dent if i % 2 else 1
        corners.append((math.sin(angle) * width * reach, -math.cos(angle) * height * reach))
    return corners


def mirrored(right_half):
    return right_half + [(-x, y) for x, y in reversed(right_half) if x]


# name: (lightest, middle and darkest colour), outline from the front, corners from above
GEMS = {
    "lilac": (("F6E6FF", "C79BF5", "8253C9"), ring(10, 132, 174), 10),
    "aqua": (("D9FFF8", "3FDCCB", "0E8F9B"), mirrored([(0, -178), (72, -84), (130, 20), (122, 106), (56, 168)]), 9),
    "orange": (("FFE6B0", "FF961F", "C94F08"), ring(6, 172, 174), 6),
    "purple": (("DDBDFF", "8A45EC", "451A9E"), [(x, y + 12) for x, y in ring(5, 176, 180)], 10),
    "green": (("D4FFB8", "3CC648", "12742F"), mirrored([(78, -168), (132, -114), (132, 114), (78, 168)]), 8),
    "pink": (("FFE3F2", "FF78BC", "C42C80"), mirrored([(0, -92), (56, -148), (128, -142), (174, -72), (150, 24), (0, 166)]), 12),
    "blue": (("CDF1FF", "2FA2F7", "1450BD"), mirrored([(0, -136), (100, -136), (178, -44), (0, 168)]), 8),
    "yellow": (("FFFCD1", "FFD52B", "DB8C05"), [(x, y + 14) for x, y in ring(10, 186, 186, dent=0.6)], 10),
    "red": (("FFC4C0", "F0364F", "97102F"), ring(8, 172, 172, turn=0.5), 8),
    "white": (("FFFFFF", "F1F4FF", "A5B0DE"), ring(12, 170, 170), 12),
    "black": (("A9A4CC", "403B5C", "14111F"), mirrored([(0, -180), (84, -92), (146, 0), (84, 92), (0, 180)]), 6),
    "silver": (("FFFFFF", "B6C0CF", "626E86"), mirrored([(0, -172), (144, -122), (144, 16), (92, 114), (0, 176)]), 9),
}


def tone(colours, light):
    """The gem's colour under a light from -1 (darkest) to 1 (lightest)."""
    middle, end = bytes.fromhex(colours[1]), bytes.fromhex(colours[0 if light > 0 else 2])
    return "#" + bytes(round(a + (b - a) * min(1, abs(light))) for a, b in zip(middle, end)).hex()


def polygon(corners, fill, stroke, width):
    points = " ".join(f"{x:.1f},{y:.1f}" for x, y in corners)
    return f'<polygon points="{points}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"/>'


def facet(corners, colours, bias):
    facing = math.atan2(sum(y for _, y in corners), sum(x for x, _ in corners))
    light = 0.6 * math.cos(facing - LIGHT_ANGLE) + bias
    return polygon(corners, tone(colours, light), tone(colours, light + 0.35), 2.5)


def sparkle(x, y, radius):
    return f'<path transform="translate({x:.0f} {y:.0f}) scale({radius})" fill="#fff" d="M0-1Q.12-.12 1 0Q.12.12 0 1Q-.12.12-1 0Q-.12-.12 0-1Z"/>'


def gem(outline, colours, from_above):
    table = [(x * TABLE_SCALE, y * TABLE_SCALE) for x, y in outline]
    art = polygon(outline, "none", tone(colours, -1), 18)
    for i in range(len(outline)):
        a, b, inner_a, inner_b = outline[i - 1], outline[i], table[i - 1], table[i]
        middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        art += facet([a, middle, inner_a], colours, -0.2) + facet([middle, b, inner_b], colours, -0.05)
        art += facet([inner_a, middle, inner_b], colours, 0.22)
    art += polygon(table, "url(#table)", tone(colours, 0.85), 4)
    if from_above:
        art += "".join(facet([(0, 0), table[i - 1], table[i]], colours, 0.4 if i % 2 else 0.1) for i in range(len(table)))
    else:
        art += f'<clipPath id="flat">{polygon(table, "#fff", "none", 0)}</clipPath>'
        art += '<path clip-path="url(#flat)" d="M-120 60L60-120H104L-120 104ZM-120 122L122-120H136L-120 136Z" fill="#fff" opacity=".3"/>'
    art += sparkle(*min(table, key=sum), 46) + sparkle(*max(table, key=sum), 22)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
            f'<linearGradient id="table" x2=".8" y2="1"><stop stop-color="{tone(colours, 0.7)}"/>'
            f'<stop offset="1" stop-color="{tone(colours, -0.15)}"/></linearGradient>'
            f'<g transform="translate({SIZE / 2} {SIZE / 2})">{art}</g></svg>')


for name, (colours, front, corners_from_above) in GEMS.items():
    emit(f"stone_{name}.svg", gem(front, colours, from_above=False))
    emit(f"stone_{name}_top.svg", gem(ring(corners_from_above, 176, 176, turn=0.5), colours, from_above=True))
