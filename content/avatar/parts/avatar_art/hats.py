"""Hats: details first, then the tinted part, which is drawn under them. All are wide enough to sit over every hairstyle."""
from .colours import (BROWN, CREAM, GOLD, GREEN, LILAC, ORANGE, PINK, RED, ROSE, SHADOW, SKY, SNOW, STRAW, TEAL, TINT, TINT_DARK, TINT_MID,
                      VIOLET, WHITE, YELLOW)
from .figure import HEAD, item
from .pen import (around, bead, both, bow, box, cord, crease, flat, flower, gloss, glow, inside, line, oval, placed, puffs, solid, star, stripes,
                  symmetric)

DOME = symmetric("M0 118C150 118 240 190 236 316Q120 282 0 282")
TURN_UP = symmetric("M0 248Q130 248 238 284Q256 312 236 344Q120 314 0 314")
HEADBAND = "M-214 340C-214 130 214 130 214 340"
BRIM_SHADOW = inside(HEAD, glow(0, 316, 260, 56, SHADOW, 0.25))
SHINE = gloss("M-160 204Q-126 160 -70 148", 14, 0.4)


def pompom(x, y, colour=SNOW):
    return solid(puffs(around(x, y, 26, 26, 8), 17) + oval(x, y, 28), colour, edge=3)


@item("acc_hat_01", RED)
def cap():
    peak = solid(symmetric("M0 256Q150 256 238 306Q262 346 214 340Q110 312 0 324"), TINT_MID)
    cloth = BRIM_SHADOW + bead(0, 116, 17, TINT_MID) + solid(DOME, TINT, both(crease("M10 122Q116 160 124 280"))) + peak
    return SHINE + solid(oval(0, 198, 43), SNOW, edge=3) + solid(star(0, 200, 30), GOLD, edge=2), cloth


@item("acc_hat_02", TEAL)
def beanie():
    ribs = crease("".join(f"M{x} 240V350" for x in range(-216, 230, 27)), 6, 0.14)
    snow = inside(DOME, line("M-240 232" + "l20 -24l20 24" * 12, WHITE, 10))
    return pompom(0, 92) + inside(box(0, 150, 600, 196), snow), BRIM_SHADOW + solid(DOME, TINT) + solid(TURN_UP, TINT_MID, ribs)


@item("acc_hat_03", GOLD)
def crown():
    outline = symmetric("M0 76L44 156L92 100L116 170L168 130L146 254Q80 236 0 236")
    tips = "".join(bead(x, y, 14, SNOW) for x, y in [(0, 74), (92, 98), (-92, 98), (168, 128), (-168, 128)])
    band = solid(symmetric("M0 212Q84 212 152 230Q160 250 146 264Q80 246 0 246"), TINT_MID, edge=3)
    return tips + bead(0, 180, 21, RED) + both(bead(82, 190, 14, SKY)), solid(outline, TINT) + band


@item("acc_hat_04", PINK)
def straw_hat():
    brim = solid(symmetric("M0 226C170 226 330 262 336 316C336 370 200 312 0 318"), STRAW, stripes(262, 330, 22, "#DDB25E", 3, -10))
    top = solid(symmetric("M0 112C130 112 196 150 204 232Q110 208 0 208"), STRAW, stripes(150, 230, 22, "#DDB25E", 3, -10))
    ribbon = solid(symmetric("M0 200Q110 200 204 222L210 270L0 262"), TINT)
    return inside(box(0, 330, 800, 160), brim) + top + flower(140, 226, 46, SNOW, YELLOW), BRIM_SHADOW + ribbon


@item("acc_hat_05", LILAC)
def cat_ears():
    ear = solid("M66 190Q100 110 168 84Q204 150 186 250Z", TINT)
    return both(solid("M106 184Q126 140 158 124Q174 164 166 208Z", ROSE, edge=0)), both(ear) + cord(HEADBAND, TINT, 20)


@item("acc_hat_06", RED)
def big_bow():
    dots = both(flat(puffs([(52, -22), (84, -30), (84, 6), (60, 26), (88, 36)], 6), WHITE))
    return placed(dots, 96, 186, 22, 1.15), cord(HEADBAND, TINT_MID, 16) + placed(bow(TINT), 96, 186, 22, 1.15)


@item("acc_hat_07", VIOLET)
def wizard_hat():
    cone = solid("M-186 268C-150 170 -80 40 30 22Q120 12 168 84Q116 66 96 88C130 140 168 200 186 268Z", TINT)
    brim = solid(symmetric("M0 236C160 236 300 262 310 308C310 356 190 314 0 318"), TINT_MID)
    stars = solid(star(-56, 168, 30) + star(62, 190, 21) + star(20, 96, 18) + star(174, 104, 25), YELLOW, edge=2.5)
    return stars + cord("M-176 254Q0 222 176 254", GOLD, 16), BRIM_SHADOW + cone + brim


@item("acc_hat_08", RED)
def christmas_hat():
    sock = solid("M-232 300C-230 150 -110 70 30 70C170 70 280 140 304 270L256 262Q244 236 226 224L234 300Q0 250 -232 300Z", TINT)
    fur = solid(puffs([(x, 280 + x * x / 1500) for x in range(-216, 217, 36)], 33), SNOW, edge=3)
    return SHINE + fur + pompom(296, 276), BRIM_SHADOW + sock


@item("acc_hat_09", ORANGE)
def bike_helmet():
    vents = "".join(placed(flat(box(0, 0, 26, 84, 13), SHADOW, 0.6), x, y, turn) for x, y, turn in [(0, 180, 0), (84, 190, -18), (-84, 190, 18)])
    return vents + gloss("M-196 240Q-180 196 -140 172", 12) + cord("M-234 316Q0 252 234 316", SNOW, 20), BRIM_SHADOW + solid(DOME, TINT)


@item("acc_hat_10", PINK)
def flower_crown():
    spots = around(0, 350, 204, 116, 7, -76, 76)
    leaves = "".join(placed(solid(oval(0, -20, 13, 26), GREEN, edge=2), x, y, x / 3) for x, y in around(0, 350, 204, 116, 6, -63, 63))
    small = "".join(flower(x, y, 32, SNOW, YELLOW) for x, y in spots[1::2])
    return leaves + small + "".join(bead(x, y, 14, YELLOW) for x, y in spots[::2]), "".join(flower(x, y, 44, TINT, TINT) for x, y in spots[::2])


@item("acc_hat_11", GREEN)
def explorer_hat():
    brim = solid(symmetric("M0 250Q140 250 226 272Q280 310 286 350Q140 308 0 316"), TINT_MID, line("M-260 322Q0 262 260 322", TINT_DARK, 3, dashes="9 9"))
    top = solid(symmetric("M0 120C130 120 190 126 206 180L228 280L0 270"), TINT)
    feather = placed(solid("M0 0C-34 -40 -22 -100 0 -126C24 -96 32 -40 0 0Z", RED, line("M0 0V-104", CREAM, 4), edge=3), 150, 250, 24)
    return feather + cord("M-216 262Q0 222 216 262", BROWN, 24), BRIM_SHADOW + top + brim


@item("acc_hat_12", SKY)
def cupcake_hat():
    case = solid("M-112 160H112L90 240Q0 220 -90 240Z", TINT, crease("".join(f"M{x * 1.2} 160L{x} 240" for x in range(-72, 80, 24)), 6))
    cream = solid(box(0, 150, 250, 56, 28), ROSE) + solid(box(0, 112, 180, 50, 25), ROSE) + solid(box(0, 82, 104, 40, 20), ROSE)
    bits = "".join(placed(line("M-7 0H7", colour, 8), x, y, x * 2) for x, y, colour in
                   [(-84, 154, SKY), (-24, 158, YELLOW), (40, 156, GREEN), (90, 150, VIOLET), (-48, 116, WHITE), (30, 118, SKY)])
    return cream + bits + bead(0, 50, 22, RED), cord(HEADBAND, TINT, 16) + case
