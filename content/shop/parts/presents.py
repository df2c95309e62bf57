"""The presents: a wrapped box with a face, closed or open. The origin is the middle of the box's bottom edge."""

from art import *

WRAPPINGS = {
    "Red": (RED, YELLOW, lambda x, y: circle(x, y, 20, WHITE)),
    "Blue": (SKY, PINK, lambda x, y: star(x, y, 27, WHITE)),
    "Orange": (ORANGE, VIOLET, lambda x, y: star(x, y, 28, WHITE, points=4, inner=0.4)),
}
FACE = "#3A1D6E"


def _satin(colour):
    return gradient(colour, lighter(colour, 0.45), colour, across=True)


def _bow(colour):
    half = (
        path("M0 -18Q90 -10 150 52L104 50L92 92Q60 20 0 6Z", darker(colour, 0.12))
        + path("M0 -24C40 -190 220 -230 226 -110C230 -20 100 4 0 -8Z", gradient(lighter(colour, 0.45), colour))
        + path("M20 -26C70 -110 160 -130 164 -84C166 -48 90 -22 20 -20Z", darker(colour, 0.25))
        + line("M84 -138Q140 -182 186 -152", WHITE, 13, opacity=0.6)
    )
    return half + group(half, flip=True) + ball(0, -30, 54, colour)


def _lid(name):
    paper, ribbon, _ = WRAPPINGS[name]
    return (
        rect(-300, -112, 600, 126, darker(paper, 0.22), 40)
        + rect(-300, -124, 600, 124, gradient(lighter(paper, 0.42), paper), 40)
        + rect(-272, -110, 544, 34, gradient((WHITE, 0.6), (WHITE, 0.1)), 17)
        + rect(-56, -126, 112, 142, _satin(ribbon), 12)
        + group(_bow(ribbon), y=-112)
    )


def _face(laughing):
    if laughing:
        eye = line("M108 -196Q142 -244 176 -196", FACE, 17)
    else:
        eye = ellipse(142, -206, 44, 50, WHITE) + ellipse(137, -202, 30, 36, FACE) + circle(126, -218, 12, WHITE)
    half = eye + ellipse(188, -134, 34, 20, "#FFB3C7", opacity=0.85)
    depth = 96 if laughing else 66
    mouth = path(f"M-66 -156Q0 -146 66 -156C62 {depth - 140} -62 {depth - 140} -66 -156Z", FACE)
    return half + group(half, flip=True) + mouth + ellipse(0, depth * 0.74 - 161, 28, 14, "#FF8FA8")


def _body(name, laughing):
    paper, ribbon, motif = WRAPPINGS[name]
    outline = "M-266 -380H266L250 -44Q248 0 204 0H-204Q-248 0 -250 -44Z"
    motifs = [motif(x + row % 2 * 55, row * 84 - 350) for row in range(5) for x in range(-275, 300, 110)]
    wrapping = group(
        group(*motifs, opacity=0.22),
        rect(-50, -380, 100, 380, _satin(ribbon)),
        rect(-270, -26, 540, 26, INK, opacity=0.2),
        rect(-270, -380, 540, 110, gradient((INK, 0 if laughing else 0.5), (INK, 0))),
        clip_path=define("clipPath", path(outline, WHITE)),
    )
    fill = radial(lighter(paper, 0.3), paper, darker(paper, 0.16), x=0.4, y=0.4, radius=0.8)
    return path(outline, fill) + wrapping + _face(laughing)


def closed(name):
    return _body(name, False) + group(_lid(name), y=-340)


def opened(name):
    paper = WRAPPINGS[name][0]
    inside = path("M-266 -378L-226 -436H226L266 -378Z", gradient(darker(paper, 0.4), YELLOW), stroke=lighter(paper),
                  stroke_width=14, stroke_linejoin="round")
    light = path("M-240 -384L-340 -700H340L240 -384Z", gradient(("#FFF6B8", 0), ("#FFF6B8", 0.85)), filter=blur(10))
    rim = line("M-264 -378H264", lighter(paper, 0.5), 18)
    return group(_lid(name), x=356, y=-196, turn=52, scale=0.82) + inside + light + _body(name, True) + rim


def coin(x, y, size, turn=0):
    return drawing("art:framework/resources/Kit/Coin", x, y, size, size, turn)
