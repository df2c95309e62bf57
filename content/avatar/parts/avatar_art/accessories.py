"""Glasses (tinted frame, then lenses), earrings (stud, then tinted pendant), and things for the neck and the hands."""
from .colours import CHARCOAL, GOLD, GREEN, ICE, LILAC, ORANGE, PINK, RAINBOW, RED, SKY, SNOW, TEAL, TINT, TINT_DARK, TINT_MID, VIOLET, WHITE, YELLOW
from .figure import EYE_X, EYE_Y, FINGERS, LOBE, WRIST, behind_head, item, on_arm
from .pen import (around, bead, both, bow, box, cord, crease, flat, flower, gloss, heart, inside, line, oval, placed, puffs, solid, star, symmetric,
                  without)

LAPIS = "#2350C8"


def glasses(lens, glass=ICE, darkness=0.2, rim=10):
    frame = both(cord(f"M150 {EYE_Y - 14}L204 {EYE_Y - 24}", TINT, 9)) + cord(f"M-26 {EYE_Y - 10}Q0 {EYE_Y - 26} 26 {EYE_Y - 10}", TINT, 9)
    glint = gloss(f"M{EYE_X + 16} {EYE_Y + 44}L{EYE_X + 54} {EYE_Y - 4}", 9, 0.4)
    glazing = without(line(lens, "black", rim + 4), flat(lens, glass, darkness) + inside(lens, glint))
    return without(both(flat(lens, "black")), frame) + both(cord(lens, TINT, rim)), both(glazing)


item("acc_eyewear_01", RED)(lambda: glasses(oval(EYE_X + 2, EYE_Y, 64)))
item("acc_eyewear_02", SKY)(lambda: glasses(box(EYE_X + 4, EYE_Y, 132, 112, 30), rim=13))
item("acc_eyewear_03", YELLOW)(lambda: glasses("M24 404Q90 380 160 398C168 470 140 498 94 498C46 498 22 464 24 404Z", "#241848", 0.86, 13))
item("acc_eyewear_04", PINK)(lambda: glasses(heart(EYE_X + 4, EYE_Y + 4, 70), PINK, 0.34))
item("acc_eyewear_05", ORANGE)(lambda: glasses(star(EYE_X + 8, EYE_Y, 82, 0.7), YELLOW, 0.3))


@item("acc_eyewear_06", VIOLET)
def hero_mask():
    outline = symmetric("M0 396Q90 356 208 366Q200 420 190 452C160 516 70 516 24 478Q10 464 0 464")
    hole = oval(EYE_X, EYE_Y, 48, 50)
    return without(both(flat(hole, "black")), solid(outline, TINT)) + both(line(hole, TINT_DARK, 5)), both(solid(star(166, 400, 17), YELLOW, edge=2))


def earrings(pendant, stud=bead(0, 0, 7, TINT)):
    """Only the first pair tints its stud; the others' keeps whatever tint came before, so it is small and neutral."""
    return both(placed(stud, *LOBE, scale=1.15)), both(placed(pendant, *LOBE, scale=1.15))


item("acc_ears_01", GOLD)(lambda: earrings(cord(oval(0, 30, 25), TINT, 7), bead(0, 0, 10, TINT)))
item("acc_ears_02", YELLOW)(lambda: earrings(cord("M0 6V20", TINT_MID, 3) + solid(star(0, 40, 25), TINT, edge=3)))
item("acc_ears_03", RED)(lambda: earrings(cord("M0 6V26", TINT_MID, 3) + solid(heart(0, 38, 21), TINT, edge=3)))
item("acc_ears_04", PINK)(lambda: earrings(flower(0, 6, 25, TINT, TINT_DARK)))
item("acc_ears_05", TEAL)(lambda: earrings(bead(0, 18, 9, TINT) + bead(0, 44, 16, TINT)))


def beads(colours):
    return behind_head("".join(bead(x, y, 11, colours[i % len(colours)]) for i, (x, y) in enumerate(around(0, 604, 60, 62, 9, 92, 268))))


item("acc_neck_01", LILAC)(lambda: beads([TINT]))
item("acc_neck_02", RED)(lambda: behind_head(placed(bow(TINT), 0, 640, scale=0.56)))


@item("acc_neck_03", GREEN)
def scarf():
    tail = solid(box(0, 64, 50, 132, 12), TINT, line("M-30 62H30M-30 98H30", TINT_DARK, 14)) + cord("M-17 134V146M0 134V146M17 134V146", TINT, 6)
    wrap = solid(symmetric("M0 580L76 574Q98 610 78 638Q44 660 0 660"), TINT, both(line("M26 580V670M66 570V660", TINT_DARK, 14)))
    return behind_head(placed(tail, 54, 630, -8) + wrap)


@item("acc_neck_04")
def medal():
    ribbon = both(cord("M48 604L4 682", SKY, 15) + line("M48 604L4 682", WHITE, 4))
    return behind_head(ribbon + solid(oval(0, 704, 30), GOLD) + solid(star(0, 705, 18), YELLOW, edge=2))


@item("acc_neck_05", ORANGE)
def neckerchief():
    outline = symmetric("M0 626Q36 624 48 596L70 606Q60 660 0 696")
    return behind_head(solid(outline, TINT, flat(puffs([(0, 668), (-26, 646), (26, 646), (50, 622), (-50, 622)], 6), TINT_DARK)))


@item("acc_neck_06")
def flower_garland():
    return behind_head("".join(flower(x, y, 23, RAINBOW[i % 5], SNOW) for i, (x, y) in enumerate(around(0, 606, 72, 76, 7, 94, 266))))


def glove(colour=TINT):
    return solid(oval(0, 218, 40, 43) + oval(-34, 208, 17, 22), colour)


def wristband(colour, pattern="", height=28):
    return solid(box(0, WRIST, 76, height, 11), colour, pattern, edge=3)


item("acc_hands_01", RED)(lambda: both(on_arm(glove() + crease(FINGERS, 4, 0.3) + wristband(TINT_MID))))
item("acc_hands_02", ORANGE)(lambda: both(on_arm(wristband(TINT, line(f"M-40 {WRIST}H40", TINT_DARK, 9), 34))))
item("acc_hands_03")(lambda: both(on_arm("".join(bead(x, WRIST + 6 - abs(x) / 6, 10, c) for x, c in zip(range(-32, 33, 16), RAINBOW)))))


@item("acc_hands_04", SKY)
def watch():
    dial = solid(oval(0, WRIST, 25), TINT_DARK, edge=3) + flat(oval(0, WRIST, 18), WHITE) + line(f"M0 {WRIST - 12}V{WRIST}L9 {WRIST + 4}", CHARCOAL, 4)
    return on_arm(wristband(TINT, height=22) + dial)


@item("acc_hands_05")
def mittens():
    fur = solid(puffs([(x, WRIST) for x in (-26, -9, 9, 26)], 16), SNOW, edge=3)
    return both(on_arm(glove(GREEN) + flat(star(2, 226, 18, 0.4, 6), WHITE) + fur))


@item("acc_hands_pharaoh_bracelet")
def pharaoh_bracelet():
    inlay = line(f"M-40 {WRIST - 26}H40M-40 {WRIST + 8}H40", LAPIS, 7)
    wings = both(solid(f"M6 {WRIST - 14}L34 {WRIST - 20}Q30 {WRIST} 6 {WRIST - 2}Z", RED, edge=1.5))
    scarab = bead(0, WRIST - 23, 7, TEAL) + solid(oval(0, WRIST - 7, 12, 15), TEAL, crease(f"M0 {WRIST - 14}V{WRIST + 8}", 2.5, 0.5), edge=2)
    return both(on_arm(solid(box(0, WRIST - 9, 78, 58, 10), GOLD, inlay, edge=3) + wings + scarab))
