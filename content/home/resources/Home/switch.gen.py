"""The white track of the section switch, and the arrow that turns around the child's gem."""

from art import INK, ORANGE, PAPER, WHITE, YELLOW, circle, darker, gradient, path, rect, svg
from kelvaro import emit

emit(
    "SwitchTrack.svg",
    svg(
        1176,
        240,
        rect(0, 36, 1176, 204, INK, 102, opacity=0.22),
        rect(0, 26, 1176, 204, "#CFC2F2", 102),
        rect(0, 12, 1176, 204, gradient(WHITE, PAPER), 102),
    ),
)

DROP = "M14 110L62 56A72 72 0 1 1 62 164Z"
emit(
    "SwitchArrow.svg",
    svg(
        220,
        220,
        path(DROP, WHITE, stroke=WHITE, stroke_width=24, stroke_linejoin="round"),
        path(DROP, gradient(ORANGE, YELLOW, across=True), stroke=darker(ORANGE, 0.1), stroke_width=6, stroke_linejoin="round"),
        circle(110, 110, 57, WHITE),
    ),
)
