"""The speech bubbles."""

from art import INK, ORANGE, PAPER, VIOLET, WHITE, YELLOW
from art import darker, gradient, group, lighter, path, star, svg
from kelvaro import emit

WIDTH, HEIGHT = 1500, 420
# A rounded box, with a tail on the left that points at the speaker's face.
OUTLINE = (
    "M210 24H1366A110 110 0 0 1 1476 134V260A110 110 0 0 1 1366 370H210A110 110 0 0 1 102 282"
    "Q56 286 20 262Q78 240 100 190V134A110 110 0 0 1 210 24Z"
)


def bubble(colour):
    def rim(paint, y=0, **attributes):
        return group(path(OUTLINE, paint, stroke=paint, stroke_width=32, stroke_linejoin="round"), y=y, **attributes)

    return svg(
        WIDTH,
        HEIGHT,
        rim(INK, 28, opacity=0.22),
        rim(darker(colour, 0.27), 14),
        rim(gradient(lighter(colour), colour)),
        path(OUTLINE, gradient(WHITE, PAPER)),
        star(158, 52, 46, YELLOW),
        star(228, 26, 24, YELLOW),
    )


emit("Bubble.svg", bubble(VIOLET))
emit("Balloon.svg", bubble(ORANGE))
