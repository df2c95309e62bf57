"""Bottoms (tinted cloth, then details) and shoes."""
from .colours import (BROWN, CHARCOAL, CREAM, DENIM, GOLD, GREEN, LIME, ORANGE, PINK, RED, ROSE, SKY, SNOW, STRAW, TEAL, TINT, TINT_DARK,
                      TINT_DEEP, TINT_MID, VIOLET, WHITE, YELLOW)
from .figure import item
from .outfits import frill, pleats, skirt
from .pen import bead, both, bow, box, cord, crease, flat, flower, gloss, inside, line, oval, placed, puffs, scatter, solid, star, symmetric

WAISTBAND = solid(box(0, 818, 212, 24, 10), TINT_MID, edge=3)
KNEE, ANKLE = 950, 1066


def trousers(hem):
    outer, inner = (110, 4) if hem == KNEE else (97, 10)
    return symmetric(f"M0 810L105 810Q112 880 {outer} {hem}Q54 {hem + 10} {inner} {hem}L0 896")


@item("cloth_bottom_01", DENIM)
def jeans():
    turn_ups = both(solid(box(54, ANKLE - 6, 92, 26, 10), TINT, edge=3))
    stitches = both(line("M58 834Q62 866 102 868", STRAW, 3, dashes="7 7")) + line("M10 836V872Q10 882 0 884", STRAW, 3, dashes="7 7")
    return solid(trousers(ANKLE), TINT) + turn_ups + WAISTBAND, stitches + bead(0, 818, 8, GOLD)


@item("cloth_bottom_02", SKY)
def sports_shorts():
    stripe = inside(trousers(KNEE), both(line("M92 836Q98 890 96 960", WHITE, 10)))
    return solid(trousers(KNEE), TINT) + WAISTBAND, stripe + both(cord("M0 820Q14 830 14 852", SNOW, 4))


@item("cloth_bottom_03", VIOLET)
def pleated_skirt():
    outline = skirt(812, 946, 146)
    return solid(outline, TINT, pleats(812, 950)) + WAISTBAND, inside(outline, line("M-150 902Q0 956 150 902", WHITE, 9))


@item("cloth_bottom_04", LIME)
def cargo_shorts():
    pockets = both(solid(box(82, 904, 48, 50, 10), TINT_MID, edge=2.5) + crease("M60 896H104", 4, 0.3))
    belt = solid(box(0, 818, 212, 18, 8), BROWN, edge=2) + solid(box(0, 818, 32, 26, 6), GOLD, edge=2)
    return solid(trousers(KNEE), TINT) + pockets + WAISTBAND, belt + both(bead(82, 898, 5, CREAM))


@item("cloth_bottom_05", TEAL)
def star_leggings():
    stars = flat("".join(star(x, y, 11) for x, y in scatter(860, 1060, 50)), WHITE, 0.9)
    return solid(trousers(ANKLE), TINT) + WAISTBAND, inside(trousers(ANKLE), stars)


@item("cloth_bottom_06", PINK)
def candy_skirt():
    outline = skirt(812, 936, 148)
    dots = inside(outline, flat(puffs(scatter(852, 930, 44), 8), WHITE))
    return solid(outline, TINT) + WAISTBAND, dots + frill(934, 150, CREAM, 15) + placed(bow(CREAM), 0, 822, scale=0.32)


SHOE = "M14 1092Q52 1106 91 1090C98 1104 128 1108 128 1140Q128 1156 100 1156L34 1156Q10 1156 11 1130Z"


def sole(colour):
    return solid(box(69, 1152, 124, 20, 10), colour, edge=3)


def boot(top):
    return f"M8 {top}L99 {top}L96 1092C104 1104 128 1110 128 1140Q128 1156 100 1156L34 1156Q9 1156 9 1130Z"


@item("cloth_shoes_01", RED)
def trainers():
    return both(solid(SHOE, TINT_MID, solid(oval(104, 1146, 40, 26), WHITE, edge=2)) + line("M48 1110L78 1104M56 1123L86 1115", WHITE, 6) + sole(WHITE))


@item("cloth_shoes_02", YELLOW)
def wellingtons():
    return both(solid(boot(1030), TINT, gloss("M78 1056V1090", 8, 1)) + solid(box(53, 1032, 98, 20, 9), TINT_MID, edge=3) + sole(TINT_DEEP))


@item("cloth_shoes_03", ORANGE)
def sandals():
    return both(solid(box(68, 1156, 118, 14, 7), TINT_MID, edge=3) + cord("M20 1140Q40 1106 70 1124Q92 1104 108 1122M70 1124L72 1146", TINT, 10)
                + flower(70, 1120, 17, TINT, TINT_DARK))


@item("cloth_shoes_04", PINK)
def ballet_flats():
    outline = "M13 1112Q56 1140 102 1106C116 1114 126 1124 126 1140Q126 1158 100 1158L34 1158Q10 1158 13 1112Z"
    return both(cord("M20 1096Q54 1108 88 1094", TINT, 7) + solid(outline, TINT) + placed(bow(TINT_MID), 76, 1128, -10, 0.24))


@item("cloth_shoes_05")
def hiking_boots():
    laces = line("M44 1084L76 1098M76 1084L44 1098M52 1108L86 1120M84 1106L56 1122", RED, 5)
    return both(solid(boot(1064), "#C98842") + solid(box(53, 1064, 98, 22, 10), CREAM, edge=3) + laces + sole(BROWN))


@item("cloth_shoes_06")
def bunny_slippers():
    ears = "".join(placed(solid(oval(0, -24, 11, 28), SNOW, flat(oval(0, -24, 5, 18), ROSE), edge=2.5), x, 1112, turn) for x, turn in ((58, -14), (90, 16)))
    face = flat(puffs([(58, 1128), (92, 1128)], 5), CHARCOAL) + flat(oval(75, 1139, 7, 5), PINK)
    return both(ears + solid(box(68, 1130, 122, 60, 29), SNOW) + face)


@item("cloth_shoes_07")
def football_boots():
    studs = solid("".join(box(x, 1163, 14, 14, 4) for x in (28, 54, 86, 110)), CHARCOAL, edge=2)
    sock = solid("M15 1026H92L88 1104H19Z", SNOW, line("M0 1042H100", GREEN, 9), edge=3)
    return both(studs + sock + solid(SHOE, CHARCOAL, line("M40 1148L58 1112M62 1148L78 1112M84 1148L96 1118", LIME, 8)))
