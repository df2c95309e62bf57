"""Tops (details, then tinted cloth) and the symbols printed on the chest."""
from .colours import (CHARCOAL, CREAM, GREEN, LILAC, LIME, ORANGE, PINK, RAINBOW, RED, ROSE, SHADOW, SKY, SNOW, TEAL, TINT, TINT_DARK,
                      TINT_MID, WHITE, YELLOW)
from .figure import CHEST, WRIST, behind_head, item, on_arm
from .pen import (bead, both, box, cord, crease, flat, flower, gloss, glow, heart, inside, line, oval, placed, puffs, scatter, solid, star,
                  stripes, symmetric, without)

TUCKED, LOOSE = 832, 862
SHORT = 78
NECKLINE = "M-46 606Q-42 646 0 646Q42 646 46 606"
# Details lie over the bottoms too, so on a tucked top they stop above the waistband.
ABOVE_WAIST = box(0, 600, 800, 404)
CHIN_SHADOW = glow(0, 596, 130, 60, SHADOW, 0.22)


def bodice(hem, ease=0):
    side = 104 + ease
    return symmetric(f"M0 646Q42 646 46 604C76 606 {side - 4} 620 {side - 2} 664L{side + 1} {hem - 12}Q{side + 1} {hem} {side - 14} {hem}L0 {hem + 2}")


def sleeve(length, ease=0):
    top, end = 38 + ease, (41 if length < 120 else 34) + ease
    return f"M{-top} 0A{top} {top} 0 0 1 {top} 0L{end} {length}Q0 {length + 10} {-end} {length}Z"


def sleeves(length, colour=TINT, pattern="", ease=0):
    return both(on_arm(solid(sleeve(length, ease), colour, pattern)))


def cuffs(colour, at=WRIST, width=74):
    return both(on_arm(solid(box(0, at, width, 22, 10), colour, edge=3)))


def shirt(length, hem=TUCKED, pattern=""):
    return sleeves(length) + solid(bodice(hem), TINT, pattern + CHIN_SHADOW) + cord(NECKLINE, TINT_MID, 9)


def on_sleeves(length, pattern):
    return without(flat(bodice(LOOSE, 4), "black"), both(on_arm(inside(sleeve(length), pattern))))


def on_front(pattern, hem=TUCKED):
    printed = inside(bodice(hem), pattern)
    return inside(ABOVE_WAIST, printed) if hem == TUCKED else printed


def collar(colour=SNOW):
    return both(solid("M0 648Q40 636 48 602L74 614Q72 660 40 676Q14 672 0 648Z", colour, edge=3))


def top(details, cloth):
    return behind_head(details), behind_head(cloth)


@item("cloth_top_01", RED)
def t_shirt():
    return top(on_sleeves(SHORT, line(f"M-50 {SHORT - 4}H50", WHITE, 16)) + cord(NECKLINE, SNOW, 9), shirt(SHORT))


@item("cloth_top_02", ORANGE)
def hoodie():
    hood = solid(symmetric("M0 660Q42 640 38 580L104 570C136 620 70 668 0 672"), TINT_MID)
    pocket = solid(symmetric("M0 778L50 778Q56 808 76 814L74 838L0 838"), TINT_MID, edge=2.5)
    cloth = shirt(WRIST, LOOSE) + pocket + solid(box(0, LOOSE - 4, 208, 22, 10), TINT_MID) + cuffs(TINT_MID) + hood
    return top(both(cord("M44 660Q56 680 54 706", SNOW, 5) + bead(54, 710, 7, SNOW)), cloth)


@item("cloth_top_03", SKY)
def sailor_stripes():
    return top(on_front(stripes(668, 800, 38, WHITE, 16, 8)) + on_sleeves(WRIST, stripes(14, 170, 38, WHITE, 16, 2)), shirt(WRIST))


@item("cloth_top_04", YELLOW)
def football_shirt():
    trim = on_front(both(line("M98 690V870", GREEN, 20)), LOOSE) + on_sleeves(SHORT, line(f"M-50 {SHORT - 2}H50", GREEN, 22))
    badge = solid("M48 672H76V690Q74 702 62 708Q50 702 48 690Z", SKY, flat(star(62, 687, 9), WHITE), edge=2)
    return top(trim + badge + cord(NECKLINE, GREEN, 12), shirt(SHORT, LOOSE))


@item("cloth_top_05", TEAL)
def tank_top():
    outline = symmetric("M0 656Q40 654 44 606L76 612Q76 672 102 690L105 832L0 834")
    waves = "".join(f"M-120 {y}" + "q15 -16 30 0t30 0" * 4 for y in (764, 788))
    return top(inside(outline, line(waves, WHITE, 8, 0.9)), solid(outline, TINT, CHIN_SHADOW))


@item("cloth_top_06", LILAC)
def blouse():
    puffed = both(on_arm(solid(box(0, 62, 74, 22, 10), TINT_MID) + solid(oval(0, 14, 45, 52), TINT)))
    dots = on_front(flat(puffs(scatter(690, 800, 44), 7), WHITE, 0.9))
    return top(dots + collar() + bead(0, 656, 9, PINK), puffed + solid(bodice(TUCKED), TINT, CHIN_SHADOW))


@item("cloth_top_07", GREEN)
def checked_shirt():
    checks = line("".join(f"M{x} -60V900" for x in range(-88, 100, 44)), SHADOW, 16, 0.2)
    checks += line("".join(f"M-120 {y}H120" for y in range(-20, 860, 44)), SHADOW, 16, 0.2)
    cloth = sleeves(WRIST, pattern=checks) + solid(bodice(TUCKED), TINT, checks + crease("M0 650V840")) + cuffs(TINT_MID) + collar(TINT)
    return top("".join(bead(0, y, 6, CREAM) for y in (680, 730, 780)), cloth)


@item("cloth_top_08", PINK)
def beach_shirt():
    blooms = "".join(flower(x, y, 21, SNOW, YELLOW) for x, y in [(-66, 700), (62, 690), (-30, 768), (84, 764), (-100, 772), (26, 736)])
    return top(on_front(blooms) + on_sleeves(SHORT, flower(12, 36, 21, SNOW, YELLOW)), shirt(SHORT) + collar(TINT_MID))


@item("cloth_top_09", RED)
def snow_jumper():
    knit = line("M-120 780" + "l12 -14l12 14" * 10, WHITE, 7) + flat("".join(star(x, 690, 13, 0.4, 6) for x in (-76, -38, 0, 38, 76)), WHITE)
    return top(on_front(knit) + cuffs(SNOW) + cord(NECKLINE, SNOW, 16), shirt(WRIST))


@item("cloth_top_10", ROSE)
def sprinkles():
    bits = "".join(placed(line("M-7 0H7", RAINBOW[i % 6], 8), x, y, i * 67) for i, (x, y) in enumerate(scatter(716, 800, 42)))
    icing = solid("M-120 590H120V676" + "q-10 34 -30 8t-30 0" * 4 + "Z", CREAM, edge=2)
    return top(on_front(bits + icing), shirt(SHORT))


def symbol(art):
    return placed(art, *CHEST)


item("cloth_symbol_01", YELLOW)(lambda: symbol(solid(star(0, 2, 46), TINT) + gloss("M-8 -14L-2 -26", 6, 1)))
item("cloth_symbol_02", RED)(lambda: symbol(solid(heart(0, 2, 40), TINT) + gloss("M-30 -10Q-28 -22 -16 -22", 6, 1)))
item("cloth_symbol_03", ORANGE)(lambda: symbol(solid("M-6 -44H26L10 -12H32L-16 48L-6 6H-28Z", TINT)))


@item("cloth_symbol_04", LIME)
def paw():
    toes = puffs([(-33, -6), (-13, -28), (13, -28), (33, -6)], 11)
    return symbol(solid(toes, TINT, edge=3) + solid(symmetric("M0 -6C18 -6 36 22 26 34Q18 42 0 35"), TINT, edge=3))


@item("cloth_symbol_05")
def rainbow():
    arcs = "".join(line(f"M{-r} 20A{r} {r} 0 0 1 {r} 20", colour, 7) for r, colour in zip(range(46, 0, -6), RAINBOW))
    return symbol(line("M-31 20A31 31 0 0 1 31 20", WHITE, 43) + arcs + both(solid(puffs([(20, 28), (33, 22), (46, 28)], 13), SNOW, edge=2)))


@item("cloth_symbol_06")
def football():
    patches = "".join(placed(flat(star(0, -41, 15, 0.8), CHARCOAL) + line("M0 0V-30", TINT_DARK, 3), turn=a) for a in range(0, 360, 72))
    return symbol(solid(oval(0, 0, 40), SNOW, patches + flat(star(0, 0, 17, 0.8), CHARCOAL), edge=3))


@item("cloth_symbol_07")
def watermelon():
    seeds = flat(oval(-16, 0, 3, 5) + oval(0, 8, 3, 5) + oval(16, 0, 3, 5), CHARCOAL)
    rind = solid("M-48 -14A48 48 0 0 0 48 -14Z", GREEN, edge=3) + flat("M-40 -14A40 40 0 0 0 40 -14Z", CREAM)
    return symbol(placed(rind + solid("M-35 -14A35 35 0 0 0 35 -14Z", RED, seeds, edge=0), turn=-16))
