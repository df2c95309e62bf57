"""Eyebrows, eyes (white, tinted iris, and lashes with sparkle), noses and mouths."""
from .colours import INK, PINK, SKIN_SHADOW, TINT, WHITE
from .figure import EYE_X, EYE_Y, item
from .pen import both, box, flat, gloss, glow, inside, line, mirror, oval, placed, puffs, solid, star, symmetric

DARK_BROW = "#33201C"
BROW_THUMB = "#5B3623"
EYE_SHADE = "#D8D4EE"
THROAT = "#6E1830"
LIP_LINE = "#3C0E18"
TONGUE = "#FF7C8C"


@item("body_eyebrows_01")
def soft_brows():
    # Painted dark, because a new avatar wears these under a white tint.
    return both(line("M60 366Q88 348 118 364", DARK_BROW, 12))


@item("body_eyebrows_02", BROW_THUMB)
def thick_brows():
    return both(solid("M52 356Q90 334 126 358Q134 374 120 372Q88 360 58 374Q44 372 52 356Z", TINT, edge=2))


@item("body_eyebrows_03", BROW_THUMB)
def fine_brows():
    return both(solid("M56 366Q92 330 130 370Q92 346 56 366Z", TINT, edge=2.5))


@item("body_eyebrows_04", BROW_THUMB)
def brave_brows():
    return both(solid("M52 360Q84 346 106 346L128 364Q130 372 120 370L102 362Q80 364 58 372Q48 370 52 360Z", TINT, edge=2))


@item("body_eyebrows_05", BROW_THUMB)
def little_brows():
    return both(placed(solid(oval(0, 0, 20, 11), TINT, edge=2), 80, 358, 10))


ROUND_EYE = (oval(0, 0, 42, 48), "M-42 -4A42 46 0 0 1 42 -4")
ALMOND_EYE = ("M-44 12C-38 -42 30 -50 50 -6C44 42 -24 48 -44 12Z", "M-44 12C-38 -42 30 -50 50 -6L58 -12")
SMILING_EYE = ("M-43 30C-54 -66 54 -66 43 30Q0 18 -43 30Z", "M-43 26C-52 -66 52 -66 43 26")
CALM_EYE = ("M-44 -16Q0 -52 44 -16C52 64 -52 64 -44 -16Z", "M-46 -14Q0 -52 48 -14")
LASHES = "M38 -20Q52 -20 58 -32M29 -35Q42 -38 46 -50M42 -5Q54 -3 62 -12"
WINK = line("M-38 10Q0 -28 40 10M40 10L52 4", INK, 10)


def eyes(shape, lashes="", sparkle=oval(0, 0, 12), wink=False):
    opening, lid = shape
    white = line(opening, SKIN_SHADOW, 5, 0.4) + flat(opening, EYE_SHADE) + inside(opening, flat(oval(0, 10, 48, 46), WHITE))
    iris = inside(opening, flat(oval(-4, -2, 36, 44), "#7A7A7A") + flat(oval(-4, 7, 31, 32), WHITE))
    pupil = inside(opening, flat(oval(-4, -2, 22, 26), "#140A14") + line("M-22 27Q-4 41 14 27", WHITE, 6, 0.22))
    pupil += line(lid, INK, 8) + (line(lashes, INK, 6) if lashes else "")
    # The light comes from one side, so the sparkle is not mirrored.
    light = placed(flat(sparkle, WHITE), -12, -15) + flat(oval(13, 15, 5), WHITE, 0.9)

    def pair(art, when_closed=""):
        return mirror(placed(art, EYE_X, EYE_Y)) + placed(when_closed if wink else art, EYE_X, EYE_Y)

    lights = "".join(placed(light, side * (EYE_X - 4), EYE_Y) for side in ((-1,) if wink else (-1, 1)))
    return pair(white), pair(iris), pair(pupil, WINK) + lights


item("body_eyes_01", "#7A4A26")(lambda: eyes(ROUND_EYE))
item("body_eyes_02", "#3E9BE8")(lambda: eyes(ROUND_EYE, LASHES))
item("body_eyes_03", "#483123")(lambda: eyes(ALMOND_EYE))
item("body_eyes_04", "#4DAE58")(lambda: eyes(SMILING_EYE))
item("body_eyes_05", "#B9812F")(lambda: eyes(CALM_EYE))
item("body_eyes_06", "#9A62E8")(lambda: eyes(ROUND_EYE, LASHES, star(0, 0, 19, 0.4, 4)))
item("body_eyes_07", "#7A4A26")(lambda: eyes(ROUND_EYE, wink=True))


def nose(outline, width):
    """Only shadow and light, so that it suits every skin."""
    return glow(0, 488, width, 19, "#E0483A", 0.3) + line(outline, SKIN_SHADOW, 6, 0.5) + glow(-3, 480, 12, 8, WHITE, 0.5)


item("body_nose_01")(lambda: nose("M-16 491Q0 505 16 491", 26))
item("body_nose_02")(lambda: nose("M-27 482Q-36 498 -17 497Q0 507 17 497Q36 498 27 482", 38))
item("body_nose_03")(lambda: nose("M5 458Q8 474 17 485Q22 499 -4 499", 24))
item("body_nose_04")(lambda: nose("M-20 480A21 18 0 1 0 20 480", 30))
item("body_nose_05")(lambda: nose("M-15 484Q0 468 15 484", 24) + flat(puffs([(-9, 494), (9, 494)], 4), SKIN_SHADOW, 0.5))

GRIN = symmetric("M0 523Q22 523 41 515Q49 514 47 523C42 548 22 561 0 561")


def open_mouth(outline, teeth=""):
    return line(outline, LIP_LINE, 6) + flat(outline, THROAT) + inside(outline, flat(oval(0, 562, 30, 22), TONGUE) + teeth)


def smile(outline="M-44 524Q0 560 44 524"):
    # The lower lip keeps the smile readable on the darkest skins.
    return placed(line(outline, TONGUE, 8, 0.45), y=5) + line(outline, LIP_LINE, 8)


item("body_mouth_01")(lambda: open_mouth(GRIN, flat(box(0, 515, 70, 34, 12), WHITE)))
item("body_mouth_02")(lambda: smile() + both(line("M40 517Q49 519 52 528", LIP_LINE, 5, 0.6)))
item("body_mouth_03")(lambda: open_mouth(GRIN, flat(box(-16, 517, 36, 34, 6) + box(26, 515, 20, 34, 6), WHITE)))
item("body_mouth_04")(lambda: solid("M-6 540L34 532C46 574 2 582 -6 540Z", TONGUE, edge=2.5) + smile("M-44 526Q0 554 46 522"))
item("body_mouth_05")(lambda: open_mouth(oval(0, 542, 20, 22)))


@item("body_mouth_06", PINK)
def lips():
    outline = symmetric("M0 525Q12 516 24 522Q36 526 48 523C36 550 18 558 0 558")
    return solid(outline, TINT, edge=2) + line("M-47 524Q0 548 47 524", "#606060", 5) + gloss("M-12 548H6", 5)
