"""The palette, and helpers that return pieces of SVG. Sizes are canvas units, y down.

    emit("Play.svg", svg(240, 240, glossy(10, 10, 220, 200, GREEN), emoji("rocket", 120, 105, 140)))

`gradient`, `radial` and `blur` return a `url(#...)`; `svg` adds the definitions that its body refers to.
"""

import colorsys
import hashlib
import math
import re
from html import escape

VIOLET = "#7440E8"
SKY = "#2494F2"
GREEN = "#2FAE3C"
ORANGE = "#FF961F"
RED = "#EE3F57"
INK = "#4D22AD"
YELLOW = "#FFD23F"
PINK = "#FF7AC0"
TEAL = "#22C7C2"
WHITE = "#FFFFFF"
PAPER = "#F1ECFF"

_definitions = {}


def _channels(colour):
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return [channel / 255 for channel in bytes.fromhex(digits)]


def _colour(channels):
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in channels)


def mix(first, second, share):
    return _colour(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def lighter(colour, share=0.3):
    """Keeps the hue and the saturation, where mixing with white would turn chalky."""
    hue, light, saturation = colorsys.rgb_to_hls(*_channels(colour))
    return _colour(colorsys.hls_to_rgb(hue, light + (1 - light) * share, min(saturation * (1 + share / 2), 1)))


def darker(colour, share=0.3):
    hue, light, saturation = colorsys.rgb_to_hls(*_channels(colour))
    return _colour(colorsys.hls_to_rgb(hue, light * (1 - share), saturation))


def _attributes(attributes):
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items() if value is not None)


def tag(name, *children, **attributes):
    """Any element: tag("circle", r=9, stroke_width=2). Underscores in attribute names become hyphens."""
    return f"<{name}{_attributes(attributes)}>{''.join(children)}</{name}>"


def define(name, *children, **attributes):
    """Registers a gradient, filter, clip path, mask or pattern, and returns the url that refers to it."""
    identifier = "d" + hashlib.sha1(tag(name, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[identifier] = tag(name, *children, id=identifier, **attributes)
    return f"url(#{identifier})"


def _used_definitions(markup):
    used = {}
    for identifier in dict.fromkeys(re.findall(r"url\(#(\w+)\)", markup)):
        if identifier in _definitions:
            used |= {identifier: _definitions[identifier]} | _used_definitions(_definitions[identifier])
    return used


def svg(width, height, *body, border=None, pivot=None, scale=None, trim=True):
    """A whole document. `border` is a number or (left, top, right, bottom); `pivot` is (x, y) with y up."""

    def listed(value):
        return " ".join(map(str, value)) if isinstance(value, (tuple, list)) else value

    markup = "".join(body)
    data = dict(
        data_border=listed(border), data_pivot=listed(pivot), data_scale=scale, data_trim=None if trim else "false"
    )
    return tag("svg", tag("defs", *_used_definitions(markup).values()), markup, width=width, height=height, **data)


def _stops(colours):
    for index, stop in enumerate(colours):
        colour, opacity = stop if isinstance(stop, tuple) else (stop, 1)
        yield tag("stop", offset=f"{index / (len(colours) - 1):.3f}", stop_color=colour, stop_opacity=opacity)


def gradient(*colours, across=False):
    """Top to bottom, or left to right. A stop is a colour or (colour, opacity)."""
    return define("linearGradient", *_stops(colours), x2=int(across), y2=int(not across))


def radial(*colours, x=0.5, y=0.5, radius=0.5):
    return define("radialGradient", *_stops(colours), cx=x, cy=y, r=radius)


def blur(amount):
    return define("filter", tag("feGaussianBlur", stdDeviation=amount), x="-50%", y="-50%", width="200%", height="200%")


def group(*children, x=0, y=0, turn=0, scale=1, flip=False, **attributes):
    """Scales, turns (degrees, clockwise) and then moves its children."""
    transform = f"translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale})"
    return tag("g", *children, transform=transform, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return tag(
        "rect", x=x, y=y, width=width, height=height, rx=min(radius, width / 2, height / 2), fill=fill, **attributes
    )


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(steps, fill, **attributes):
    return tag("path", d=steps, fill=fill, **attributes)


def line(steps, colour, width, **attributes):
    """A path drawn with a round pen."""
    return path(
        steps, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **attributes
    )


def star(x, y, radius, fill, points=5, inner=0.5, **attributes):
    """A star with softened corners."""
    corners = []
    for index in range(points * 2):
        reach, angle = radius * (inner if index % 2 else 1) * 0.88, math.pi * index / points
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    outline = dict(stroke=fill, stroke_width=radius * 0.24, stroke_linejoin="round")
    return path(f"M{'L'.join(corners)}Z", fill, **(outline | attributes))


def shadow(x, y, radius_x, radius_y=None, opacity=0.3):
    """The soft patch under something that stands on the ground."""
    return ellipse(x, y, radius_x, radius_y or radius_x / 4, radial((INK, opacity), (INK, opacity * 0.7), (INK, 0)))


def glossy(x, y, width, height, colour, radius=None, lip=12):
    """A toy-like slab, a pill unless `radius` is given. Its lip and shadow reach 2 * lip below the box."""
    radius = min(width, height) / 2 if radius is None else radius
    inset = max(radius * 0.45, lip)
    shine = gradient((WHITE, 0.55), (WHITE, 0.12))
    return (
        rect(x, y + lip * 1.8, width, height, INK, radius, opacity=0.22)
        + rect(x, y + lip, width, height, darker(colour, 0.27), radius)
        + rect(x, y, width, height, gradient(lighter(colour), colour), radius)
        + rect(x + inset, y + height * 0.07, width - 2 * inset, height * 0.3, shine, radius * 0.7)
    )


def ball(x, y, radius, colour):
    """A shiny sphere."""
    body = radial(lighter(colour, 0.5), colour, darker(colour, 0.25), x=0.38, y=0.3, radius=0.8)
    glint = ellipse(0, 0, radius * 0.26, radius * 0.15, WHITE, opacity=0.6)
    return circle(x, y, radius, body) + group(glint, x=x - radius * 0.38, y=y - radius * 0.52, turn=-35)


def emoji(name, x, y, size, turn=0, flip=False, **attributes):
    """One of the npm pictures, centred on x, y."""
    return drawing(f"emoji:{name}", x, y, size, size, turn, flip, **attributes)


def drawing(link, x, y, width, height, turn=0, flip=False, **attributes):
    """`art:feature/parts/name`, fitted into a box centred on x, y."""
    use = tag("use", href=link, x=-width / 2, y=-height / 2, width=width, height=height)
    return group(use, x=x, y=y, turn=turn, flip=flip, **attributes)


def text(words, x, y, size, fill=WHITE, outline=None, anchor="middle", weight=600):
    """One line of Fredoka whose capitals are centred on y."""
    style = dict(x=x, y=y + size * 0.35, font_size=size, font_family="Fredoka", font_weight=weight, text_anchor=anchor)
    edge = dict(fill=outline, stroke=outline, stroke_width=size * 0.2, stroke_linejoin="round")
    return (tag("text", escape(words), **style, **edge) if outline else "") + tag(
        "text", escape(words), fill=fill, **style
    )
