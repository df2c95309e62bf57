"""Outlines (SVG path data) and the few ways of painting them that give every item the same soft, toy-like finish."""
import hashlib
import math
import re

from .colours import SHADOW, WHITE, darker, lighter

EDGE = 4
EVERYWHERE = "M-600-600H600V1400H-600Z"


def symmetric(right_half):
    """Closes a path of absolute M, L, Q and C steps, drawn downwards on the right, with its mirror image."""
    steps = [(op, re.findall(r"(-?[\d.]+)[ ,]+(-?[\d.]+)", rest)) for op, rest in re.findall(r"([MLQC])([^MLQC]*)", right_half)]

    def flipped(points):
        return " ".join(f"{-float(x):g} {y}" for x, y in points)

    back = "L" + flipped(steps[-1][1][-1:])
    for i in range(len(steps) - 1, 0, -1):
        op, points = steps[i]
        back += op + flipped(points[-2::-1] + steps[i - 1][1][-1:])
    return right_half + back + "Z"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.1f} {y:.1f}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def box(x, y, width, height, radius=0):
    """A rounded rectangle around its centre."""
    r, w, h = radius, width - 2 * radius, height - 2 * radius
    corner = f"a{r} {r} 0 0 1"
    return f"M{x - w / 2} {y - height / 2}h{w}{corner} {r} {r}v{h}{corner} {-r} {r}h{-w}{corner} {-r} {-r}v{-h}{corner} {r} {-r}Z"


def around(x, y, rx, ry, count, start=0, end=None):
    """Points on an ellipse; angles are degrees clockwise from the top."""
    step = 360 / count if end is None else (end - start) / (count - 1)
    angles = (math.radians(start + i * step) for i in range(count))
    return [(round(x + rx * math.sin(a), 1), round(y - ry * math.cos(a), 1)) for a in angles]


def star(x, y, radius, dent=0.52, tips=5):
    outer = around(x, y, radius, radius, tips)
    inner = around(x, y, radius * dent, radius * dent, tips, 180 / tips)
    return "M" + "L".join(f"{a} {b}L{c} {d}" for (a, b), (c, d) in zip(outer, inner)) + "Z"


def heart(x, y, radius):
    def at(*numbers):
        return " ".join(f"{(y if i % 2 else x) + n * radius:.1f}" for i, n in enumerate(numbers))

    return (f"M{at(0, -.5)}C{at(.3, -1.15, 1.05, -.9, 1.05, -.25)}C{at(1.05, .3, .4, .7, 0, .95)}"
            f"C{at(-.4, .7, -1.05, .3, -1.05, -.25)}C{at(-1.05, -.9, -.3, -1.15, 0, -.5)}Z")


def puffs(points, radius):
    return "".join(oval(x, y, radius) for x, y in points)


def flat(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" opacity="{opacity}"/>'


def line(outline, colour, width, opacity=1, dashes="none"):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            f'stroke-dasharray="{dashes}" stroke-linecap="round" stroke-linejoin="round"/>')


def solid(outline, colour, pattern="", edge=EDGE, depth=0.2):
    """A rounded volume: lit from above, with a darker edge. `pattern` is drawn on it and cut to its shape."""
    stops = "_".join(c[1:] for c in (lighter(colour, 0.24), colour, darker(colour, depth)))
    rim = line(outline, darker(colour, 0.38), 2 * edge) if edge else ""
    return rim + flat(outline, f"url(#shade_{stops})") + (inside(outline, pattern) if pattern else "")


def cord(outline, colour, width):
    return line(outline, darker(colour, 0.38), width + 6) + line(outline, colour, width)


def glow(x, y, rx, ry, colour, opacity):
    return flat(oval(x, y, rx, ry), f"url(#glow_{colour[1:]})", opacity)


def gloss(outline, width=10, opacity=0.55):
    return line(outline, WHITE, width, opacity)


def crease(outline, width=5, opacity=0.18):
    return line(outline, SHADOW, width, opacity)


def bead(x, y, radius, colour):
    return solid(oval(x, y, radius), colour, edge=2.5) + flat(oval(x - radius * 0.3, y - radius * 0.35, radius * 0.3), WHITE, 0.8)


def flower(x, y, radius, petals, middle):
    return solid(puffs(around(x, y, radius * 0.58, radius * 0.58, 5), radius * 0.44), petals, edge=2.5) + bead(x, y, radius * 0.3, middle)


def bow(colour):
    """A bow 200 wide around the origin."""
    loop = solid("M0 0C30 -40 84 -72 98 -44C110 -16 110 16 98 44C84 72 30 40 0 0Z", colour) + crease("M24 -6L58 -20M24 6L58 20", 6, 0.25)
    return both(loop) + solid(box(0, 0, 46, 52, 20), colour)


def stripes(first, last, step, colour, width, sag=14):
    return line("".join(f"M-300 {y - sag}Q0 {y + 3 * sag} 300 {y - sag}" for y in range(first, last, step)), colour, width)


def scatter(top, bottom, step):
    """Staggered points across the figure, for prints."""
    return [(column * step + row % 2 * step / 2, y) for row, y in enumerate(range(top, bottom, round(step * 0.8))) for column in range(-5, 5)]


def placed(art, x=0, y=0, turn=0, scale=1):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{art}</g>'


def mirror(art):
    return f'<g transform="scale(-1 1)">{art}</g>'


def both(right_side):
    return right_side + mirror(right_side)


def faded(art, opacity):
    return f'<g opacity="{opacity}">{art}</g>'


def _name(text):
    return "n" + hashlib.sha1(text.encode()).hexdigest()[:10]


def inside(outline, art):
    return f'<clipPath id="{_name(outline)}"><path d="{outline}"/></clipPath><g clip-path="url(#{_name(outline)})">{art}</g>'


def without(hole, art):
    """The art with whatever `hole` paints in black cut out of it."""
    return (f'<mask id="{_name(hole)}" maskUnits="userSpaceOnUse" x="-600" y="-600" width="1200" height="2000">'
            f'{flat(EVERYWHERE, "white")}{hole}</mask><g mask="url(#{_name(hole)})">{art}</g>')


def document(art, view, size):
    """A whole SVG file showing the `view` (x, y, width, height) of the art, with the gradients that the art names."""
    gradients = ""
    for light, middle, dark in sorted(set(re.findall(r"#shade_(\w{6})_(\w{6})_(\w{6})", art))):
        gradients += (f'<radialGradient id="shade_{light}_{middle}_{dark}" cx=".44" cy=".3" r=".8"><stop stop-color="#{light}"/>'
                      f'<stop offset=".55" stop-color="#{middle}"/><stop offset="1" stop-color="#{dark}"/></radialGradient>')
    for colour in sorted(set(re.findall(r"#glow_(\w{6})", art))):
        gradients += (f'<radialGradient id="glow_{colour}"><stop offset=".3" stop-color="#{colour}"/>'
                      f'<stop offset="1" stop-color="#{colour}" stop-opacity="0"/></radialGradient>')
    fitted = placed(placed(art, -view[0], -view[1]), scale=size[0] / view[2])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" viewBox="0 0 {size[0]} {size[1]}">'
            f"<defs>{gradients}</defs>{fitted}</svg>")
