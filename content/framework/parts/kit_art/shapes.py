"""Slabs, panels and the coin. What is drawn in greys is tinted by the app."""

import math

from art import INK, WHITE, blur, circle, darker, define, ellipse, gradient, path, radial, rect, star, svg, tag

SLAB = 240
FACE = 216
MARGIN = (SLAB - FACE) / 2
# Width and corner radius. Only the middle of a slab stretches.
FORMS = {"Pill": (SLAB + 8, FACE / 2), "Square": (SLAB + 8, 66), "Circle": (SLAB, FACE / 2)}
SHADOW = "#1C0A52"
PALE_LIP = "#C9BCF0"


def _slab_picture(form, *body):
    return svg(FORMS[form][0], SLAB, *body, border=(SLAB / 2, 0, SLAB / 2, 0), scale=1.25)


def _face(form, drop, fill, inset=0, **attributes):
    width, radius = FORMS[form]
    return rect(MARGIN + inset, 1 + drop + inset, width - 2 * (MARGIN + inset), FACE - 2 * inset, fill, radius - inset, **attributes)


def _gloss(form, strength):
    shine = gradient((WHITE, strength), (WHITE, strength * 0.35))
    if form == "Circle":
        return ellipse(SLAB / 2, 48, 62, 35, shine)
    inset = 54 if form == "Pill" else 38
    return rect(inset, 15, FORMS[form][0] - 2 * inset, 56, shine, 28)


def slab(form, top, bottom, lip, outline=None, gloss=0):
    edge = _face(form, 0, "none", 5, stroke=outline, stroke_width=10) if outline else ""
    return _slab_picture(form, _face(form, 22, SHADOW, opacity=0.22), _face(form, 13, lip),
                         _face(form, 0, gradient(top, bottom)), edge, _gloss(form, gloss) if gloss else "")


def slab_highlight(form):
    return _slab_picture(form, _face(form, 0, gradient((WHITE, 0.2), (WHITE, 0))), _gloss(form, 0.26))


def halo(form, colour, opacity):
    """A see-through button, for over a picture."""
    return _slab_picture(form, _face(form, 0, colour, opacity=opacity),
                         _face(form, 0, "none", 4, stroke=colour, stroke_width=8, opacity=0.6))


def panel(radius, lip, top=WHITE, bottom="#F1ECFF", edge=PALE_LIP):
    size = 2 * radius + 160
    face = size - 2 * lip
    return svg(size, size, rect(0, 2 * lip, size, face, SHADOW, radius, opacity=0.22), rect(0, lip, size, face, edge, radius),
               rect(0, 0, size, face, gradient(top, top, bottom, bottom), radius),
               border=(radius + 2, radius + 2, radius + 2, radius + 2 * lip + 2))


def pill(*body):
    return svg(168, 160, *body, border=(80, 0, 80, 0))


def coin(x=96, y=96):
    gold = "#FFB81F"
    return (circle(x, y + 5, 88, darker("#FF961F", 0.18)) + circle(x, y - 2, 88, gradient("#FFE86B", gold))
            + circle(x, y - 2, 66, gradient("#F5920F", "#FFBE2E")) + star(x, y + 6, 48, "#DB7A05")
            + star(x, y + 1, 48, "#FFF0A0")
            + path(f"M{x - 72} {y - 28}A77 77 0 0 1 {x - 24} {y - 75}", "none", stroke=WHITE, stroke_width=9,
                   stroke_linecap="round", opacity=0.8))


def rays(count=14):
    def tip(index):
        angle = math.pi * index / count
        return f"{400 + 400 * math.cos(angle):.1f} {400 + 400 * math.sin(angle):.1f}"

    fade = define("radialGradient", tag("stop", offset=0.2, stop_color=WHITE, stop_opacity=0.9),
                  tag("stop", offset=1, stop_color=WHITE, stop_opacity=0), gradientUnits="userSpaceOnUse", cx=400, cy=400, r=395)
    beams = "".join(f"M400 400L{tip(2 * i)}L{tip(2 * i + 1)}Z" for i in range(count))
    return svg(800, 800, path(beams, fade), circle(400, 400, 240, radial((WHITE, 0.8), (WHITE, 0))), scale=0.8)


def background(*colours):
    """Only soft shapes, so that it can be baked small."""
    glow = radial((WHITE, 0.2), (WHITE, 0))
    hills = [("M-200 1300Q500 1040 1300 1290T2950 1200V1800H-200Z", 0.09), ("M-200 1400Q700 1540 1500 1380T2950 1420V1800H-200Z", 0.1)]
    return svg(2731, 1536, rect(-8, -8, 2747, 1552, gradient(*colours)), ellipse(1365, 700, 1300, 800, glow),
               *(path(steps, WHITE, opacity=opacity, filter=blur(5)) for steps, opacity in hills), scale=0.3)


WHITE_SHAPES = {
    "Rounded": svg(144, 144, rect(0, 0, 144, 144, WHITE, 64), border=64, scale=1.5),
    "Frame": svg(144, 144, rect(6, 6, 132, 132, "none", 58, stroke=WHITE, stroke_width=12), border=64, scale=1.5),
    "Shadow": svg(240, 240, rect(40, 40, 160, 160, INK, 48, opacity=0.4, filter=blur(14)), border=110, scale=0.5),
    "Circle": svg(256, 256, circle(128, 128, 127, WHITE), scale=1.25),
    "Ring": svg(256, 256, circle(128, 128, 108, "none", stroke=WHITE, stroke_width=36), trim=False),
    "Glow": svg(400, 400, circle(200, 200, 200, radial(WHITE, (WHITE, 0.6), (WHITE, 0.18), (WHITE, 0))), scale=0.5),
    "Rays": rays(),
    "Star": svg(192, 192, star(96, 102, 94, WHITE)),
    "Sparkle": svg(128, 128, path("M64 2Q72 56 126 64Q72 72 64 126Q56 72 2 64Q56 56 64 2Z", WHITE)),
    "Confetto": svg(64, 36, rect(1, 1, 62, 34, WHITE, 8)),
    "Pill": pill(rect(0, 0, 168, 160, WHITE, 80)),
    "PillRim": pill(rect(7, 7, 154, 146, "none", 73, stroke=WHITE, stroke_width=14)),
    "PillHighlight": pill(rect(0, 0, 168, 160, gradient((WHITE, 0.2), (WHITE, 0)), 80), rect(40, 20, 88, 40, WHITE, 20, opacity=0.18)),
    "Panel": panel(96, 12),
    "Card": panel(52, 9),
}
