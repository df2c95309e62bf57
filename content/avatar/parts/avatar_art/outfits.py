"""Dresses (one layer) and coats (tinted front, then what hangs behind the child)."""
from .colours import (BROWN, GOLD, GREEN, ICE, LILAC, ORANGE, PINK, RAINBOW, RED, ROSE, SKY, SNOW, TEAL, TINT, TINT_DARK, TINT_DEEP, TINT_MID,
                      VIOLET, WHITE, YELLOW)
from .figure import WRIST, behind_head, item
from .pen import (bead, both, bow, box, cord, crease, faded, flat, gloss, heart, line, oval, placed, puffs, scatter, solid, star, stripes,
                  symmetric)
from .tops import CHIN_SHADOW, NECKLINE, SHORT, bodice, collar, cuffs, sleeves

WAIST = 784


def skirt(top, hem, flare):
    return symmetric(f"M0 {top}L103 {top}C{flare - 40} {top + 40} {flare - 12} {hem - 70} {flare} {hem - 22}Q{flare * 0.6} {hem + 6} 0 {hem + 6}")


def frill(hem, flare, colour, radius=19):
    count = round(flare / radius * 0.66)
    return solid(puffs([(flare * i / count * 0.94, hem + 4 - 24 * (i / count) ** 2) for i in range(-count, count + 1)], radius), colour, edge=3)


def pleats(top, hem):
    return both(crease(f"M28 {top + 30}L40 {hem}M74 {top + 30}L112 {hem - 8}", 6, 0.12))


def dress(lower, colour=TINT, sash=TINT_DARK, arms="", trim=""):
    return behind_head(arms + lower + solid(bodice(WAIST), colour, CHIN_SHADOW) + solid(box(0, WAIST, 214, 24, 11), sash, edge=3) + trim)


@item("cloth_dress_01", YELLOW)
def sundress():
    lower = frill(960, 156, TINT_MID) + solid(skirt(WAIST, 956, 156), TINT, flat(puffs(scatter(822, 970, 54), 10), TINT_DARK, 0.8))
    return dress(lower, trim=cord(NECKLINE, TINT_MID, 9))


@item("cloth_dress_02", LILAC)
def ball_gown():
    gown = solid(skirt(WAIST, 1080, 196), TINT, flat("".join(star(x, y, 12, 0.4, 4) for x, y in scatter(940, 1080, 62)), TINT_DARK, 0.7))
    drape = both(solid("M0 790L104 790C140 826 160 880 168 930C100 950 20 890 0 790Z", TINT_MID))
    return dress(frill(1082, 196, TINT_MID) + gown + drape, arms=sleeves(52, TINT_MID, ease=6), trim=placed(bow(TINT), 0, WAIST + 4, scale=0.4))


@item("cloth_dress_03", PINK)
def tutu():
    tiers = "".join(frill(hem, flare, colour, 24) + solid(skirt(WAIST, hem, flare), colour, pleats(WAIST, hem), edge=0)
                    for hem, flare, colour in ((920, 158, TINT_DARK), (884, 146, TINT_MID), (846, 126, TINT)))
    return dress(tiers, sash=TINT_MID, trim=cord(NECKLINE, TINT, 9))


@item("cloth_dress_04", SKY)
def pinafore():
    pockets = both(solid(heart(70, 876, 26), TINT_DARK, edge=2))
    return dress(solid(skirt(WAIST, 960, 146), TINT, stripes(922, 930, 20, TINT_DARK, 10)) + pockets, arms=sleeves(WRIST, TINT_MID) + cuffs(TINT),
                 trim=collar(TINT))


@item("cloth_dress_05")
def rainbow_dress():
    bands = "".join(stripes(796 + 29 * i, 797 + 29 * i, 1, colour, 31) for i, colour in enumerate(RAINBOW))
    return dress(frill(964, 158, SNOW) + solid(skirt(WAIST, 960, 158), VIOLET, bands + pleats(WAIST, 960)), ROSE, SNOW, sleeves(SHORT, ROSE), collar())


@item("cloth_dress_06")
def christmas_dress():
    buckle = solid(box(0, WAIST, 42, 36, 8), GOLD, edge=2.5) + flat(box(0, WAIST, 20, 16, 3), BROWN)
    return dress(solid(skirt(WAIST, 950, 152), RED, pleats(WAIST, 950)) + frill(946, 156, SNOW, 22), RED, GREEN,
                 sleeves(WRIST, RED) + cuffs(SNOW), cord(NECKLINE, SNOW, 20) + buckle)


def open_coat(hem, pattern="", colour=TINT):
    """Open at the front, so that the top and its symbol still show."""
    return both(solid(f"M50 600C84 602 108 618 110 664L{106 + (hem - 700) / 14:.0f} {hem - 14}Q116 {hem} 100 {hem}L66 {hem}Q54 {hem} 55 {hem - 14}Z",
                      colour, pattern))


def lining(hem):
    return solid(box(0, (hem + 640) / 2, 216, hem - 640, 20), "#5A4A86")


def clasp(colour):
    return both(solid("M0 650Q44 636 50 598C90 598 118 616 126 648Q60 672 0 650Z", colour)) + bead(0, 652, 15, colour)


@item("cloth_coat_01", SKY)
def jacket():
    lapels = both(solid("M48 598L88 606L96 650L74 654L82 676L55 700Z", TINT_MID, edge=3))
    front = open_coat(846, line("M50 834H120", TINT_DARK, 22) + crease("M76 770L98 790", 7, 0.3))
    return behind_head(sleeves(WRIST, ease=9) + cuffs(TINT_DARK, width=90) + front + lapels), lining(840)


@item("cloth_coat_02", YELLOW)
def raincoat():
    hood = both(solid("M54 650Q46 610 60 570L122 556C150 610 100 648 54 650Z", TINT_MID))
    trim = both(solid(box(90, 850, 40, 44, 10), TINT_MID, edge=2.5) + "".join(bead(70, y, 7, TINT_DEEP) for y in (690, 740, 790)))
    return behind_head(sleeves(WRIST, ease=9) + open_coat(926, gloss("M96 690L100 790", 8, 1)) + trim + hood), lining(916)


@item("cloth_coat_03", ORANGE)
def puffer_vest():
    quilting = "".join(solid(box(84, y, 64, 52, 22), TINT) for y in range(826, 630, -44))
    return behind_head(both(quilting + placed(solid(box(0, 0, 66, 40, 18), TINT_MID), 78, 612, 14))), lining(840)


@item("cloth_coat_04")
def hero_cape():
    cape = symmetric("M0 606L104 616C170 720 230 880 258 1020Q200 1066 134 1036Q70 1072 0 1046")
    return behind_head(clasp(RED) + bead(0, 652, 17, GOLD)), solid(cape, RED, both(crease("M110 760L134 1036M150 780L204 1040", 8)), depth=0.34)


@item("cloth_coat_05", PINK)
def fairy_wings():
    upper = solid("M40 730C110 590 290 500 334 590C366 680 230 780 40 760Z", ICE, flat(oval(274, 618, 30) + oval(216, 668, 16), WHITE, 0.8))
    lower = solid("M40 760C170 730 310 790 288 890C258 976 110 900 40 760Z", LILAC, flat(oval(244, 872, 22), WHITE, 0.7))
    return behind_head(both(cord("M66 612Q78 680 102 712", TINT, 13) + solid(star(76, 660, 17), TINT, edge=2.5))), faded(both(lower + upper), 0.94)


@item("cloth_coat_06", TEAL)
def backpack():
    straps = both(cord("M68 614Q78 700 102 764", TINT, 22) + solid(box(80, 690, 32, 18, 5), TINT_DEEP, edge=2))
    roll = solid(box(0, 596, 340, 76, 36), ORANGE, both(line("M128 550V640", BROWN, 14)))
    return behind_head(straps), solid(box(0, 730, 296, 250, 60), GREEN, depth=0.34) + roll
