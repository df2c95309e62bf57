"""Drawings that several pictures of the crystal mine share. A cell of a level is CELL units wide."""

from collections import namedtuple

from art import WHITE, darker, gradient, group, lighter, line, path, rect, star

CELL = 200
WOOD = "#D98A43"
GEMS = ("#FF6FCB", "#45DBFF", "#FFD23F", "#6CF09A", "#B88CFF")

Theme = namedtuple("Theme", "rock moss top middle bottom far")
THEMES = {
    "Amethyst": Theme("#5A35BE", "#58E6A8", "#8663F2", "#C99BFF", "#FFB5E4", "#9770EE"),
    "Emerald": Theme("#12789A", "#B4EE52", "#2FB0DC", "#7FE8E0", "#D2FBC4", "#3CBDD0"),
    "Ruby": Theme("#A72F7C", "#FFD04A", "#F267A6", "#FFA9A6", "#FFE2AE", "#F27CA6"),
}


def crystal(x, y, height, colour, turn=0, width=None):
    """A six-sided prism that stands on x, y."""
    half, shoulder = (width or height * 0.42) / 2, -height * 0.74
    outline = f"M{-half * 0.7} 0L{-half} {shoulder}L0 {-height}L{half} {shoulder}L{half * 0.7} 0Z"
    edge = dict(stroke=darker(colour, 0.3), stroke_width=max(half * 0.2, 4), stroke_linejoin="round")
    inner = half * 0.36
    return group(
        path(outline, colour, **edge),
        path(outline, gradient(colour, darker(colour, 0.16))),
        path(f"M{-half * 0.7} 0L{-half} {shoulder}L0 {-height}L{-inner} {shoulder * 0.95}L{-inner * 0.7} 0Z", lighter(colour, 0.62)),
        path(
            f"M{-inner * 0.7} 0L{-inner} {shoulder * 0.95}L0 {-height}L{inner} {shoulder * 0.95}L{inner * 0.7} 0Z",
            gradient(lighter(colour, 0.5), colour),
        ),
        line(f"M{-half * 0.64} {shoulder * 0.88}L{-half * 0.56} {shoulder * 0.55}", WHITE, half * 0.16, opacity=0.9),
        x=x,
        y=y,
        turn=turn,
    )


def cluster(x, y, height, colour):
    sides = crystal(-height * 0.14, 0, height * 0.62, colour, -32) + crystal(height * 0.14, 0, height * 0.72, colour, 27)
    return group(sides, crystal(0, 0, height, colour, -3), twinkle(height * 0.2, -height * 0.84, height * 0.11), x=x, y=y)


def twinkle(x, y, radius):
    return star(x, y, radius, WHITE, points=4, inner=0.24)


def plank(x, y, width, height, colour=WOOD, radius=12):
    wood = gradient(lighter(colour, 0.3), colour, across=height > width)
    return rect(x, y, width, height, wood, radius, stroke=darker(colour, 0.42), stroke_width=7)


def rating_star(x, y, radius, earned):
    if not earned:
        return star(x, y, radius, "#8D74D2", inner=0.54) + star(x, y, radius * 0.84, "#CDBFF3", inner=0.54)
    return (
        star(x, y + radius * 0.05, radius, "#D9700A", inner=0.54)
        + star(x, y, radius * 0.86, gradient("#FFF28A", "#FFB81F"), inner=0.54)
        + star(x - radius * 0.04, y - radius * 0.1, radius * 0.42, WHITE, inner=0.54, opacity=0.45)
    )
