"""The child's measurements, which every item is cut to, and the list of drawings.

x is 0 on the child's middle line and y runs down from the top of the frame. Paired things are drawn once, on the picture's right.
"""
from typing import NamedTuple

from .colours import WHITE
from .pen import EDGE, both, box, flat, line, oval, placed, symmetric, without

FRAME = (-400, 0, 800, 1200)

HEAD = symmetric("M0 205C122 205 200 280 203 400C212 520 128 586 0 586")
EAR = oval(204, 446, 38, 43)
# A little larger than the head, so that cutting it out of the body keeps its edge.
HEAD_WITH_EARS = symmetric("M0 201C124 201 204 278 207 400C216 523 130 590 0 590") + oval(204, 446, 42, 47) + oval(-204, 446, 42, 47)
NECK = box(0, 596, 78, 90, 20)
TORSO = symmetric("M0 606C50 606 92 614 96 660C98 720 100 790 98 850Q96 890 0 892")
LEG = "M4 840L98 840C98 930 90 1020 85 1100L21 1100C14 1020 6 930 4 840Z"
FOOT = "M21 1078L85 1078C88 1102 118 1112 118 1136Q118 1152 92 1152L38 1152Q16 1152 17 1128Z"
EYE_X, EYE_Y = 86, 440
LOBE = (218, 480)
CHEST = (0, 722)

# The arm has axes of its own (see on_arm): it hangs straight down from the shoulder at the origin.
ARM = "M-33 0A33 33 0 0 1 33 0L27 200L-27 200Z"
HAND = oval(0, 218, 37, 40) + oval(-33, 208, 15, 20)
FINGERS = "M-9 238V254M11 237V252"
WRIST = 176


def on_arm(art):
    return placed(art, 84, 650, turn=-25)


def _cutout(outline):
    return flat(outline, "black") + line(outline, "black", 2 * EDGE - 3)


def behind_head(art):
    """The head is part of the skin, far down the stack, so what belongs behind it has the head cut out."""
    return without(_cutout(HEAD) + both(_cutout(EAR)), art)


def behind_body(art):
    return behind_head(without(_cutout(NECK) + _cutout(TORSO) + both(on_arm(_cutout(ARM) + _cutout(HAND))), art))


class Drawing(NamedTuple):
    layers: tuple
    thumb_tint: str


DRAWINGS = {}


def item(item_id, thumb_tint=WHITE):
    """Lists a drawing under its catalogue id. The function returns its one layer, or all in the catalogue's order."""

    def register(draw):
        layers = draw()
        DRAWINGS[item_id] = Drawing((layers,) if isinstance(layers, str) else layers, thumb_tint)
        return draw

    return register
