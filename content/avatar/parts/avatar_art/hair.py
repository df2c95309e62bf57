"""Hairstyles. Each is one tinted layer: the back with the child cut out of it, then the front."""
from .colours import PINK, TINT, TINT_DARK, TINT_DEEP, TINT_MID, WHITE
from .figure import HEAD, behind_body, item
from .pen import around, both, box, faded, flat, inside, line, oval, placed, puffs, solid, symmetric, without

BLACK_HAIR, BROWN_HAIR, CHESTNUT, GINGER, BLOND = "#3B3036", "#5B3623", "#8F5429", "#E0702B", "#F7CF6A"

# From the left temple over the crown to the right one; a fringe closes it.
CROWN = "M-200 424C-250 290 -170 168 0 168C170 168 250 290 200 424"
PARTED = CROWN + "C186 350 70 340 0 262C-70 340 -186 350 -200 424Z"
PARTED_STRANDS = "M0 262V180" + "M34 240Q100 300 176 318M-34 240Q-100 300 -176 318"
PULLED_BACK = CROWN + "C184 390 186 286 0 282C-186 286 -184 390 -200 424Z"
SHEEN = "M-138 278Q-116 244 -78 232M-50 224L-34 222"


def strands(outline):
    return line(outline, TINT_DARK, 6, 0.7)


def curls(points):
    return strands("".join(f"M{x - 15} {y}a15 14 0 1 {i % 2} 22 {-11 if i % 2 else 11}" for i, (x, y) in enumerate(points)))


def style(front, details="", back="", sheen=SHEEN):
    shadow = inside(HEAD, placed(flat(front, "black", 0.13), y=12))
    # Multiplying cannot lighten black hair, so the sheen also lets a little of the head show through.
    shine = inside(HEAD, line(sheen, "black", 15, 0.24))
    return behind_body(back) + without(shine, shadow + solid(front, TINT, details + line(sheen, WHITE, 15), depth=0.26))


def tie(x, y, turn):
    return placed(solid(box(0, 0, 62, 24, 12), TINT_DEEP), x, y, turn)


@item("body_hairstyle_00", BROWN_HAIR)
def tousled():
    outline = ("M-200 430C-252 310 -196 190 -60 172Q-56 146 -30 132Q-28 156 -10 166Q16 130 64 134Q44 150 44 170C190 186 252 300 200 430"
               "Q176 396 168 334Q140 330 112 300Q112 322 122 336Q50 334 6 292Q6 316 20 334Q-60 332 -104 294Q-126 330 -168 340Q-178 396 -200 430Z")
    return style(outline, strands("M6 292Q-10 262 -4 232M112 300Q92 268 92 236M168 334Q172 296 160 266"))


@item("body_hairstyle_01", BLACK_HAIR)
def afro():
    cloud = puffs(around(0, 330, 218, 188, 13, -128, 128), 60) + oval(0, 330, 220, 190)
    hairline = puffs(around(0, 400, 196, 132, 11, -86, 86), 34)
    back = solid(cloud, TINT, curls(around(0, 330, 232, 192, 11, -110, 110)), depth=0.26)
    top = inside(oval(0, 330, 230, 200), without(flat(oval(0, 420, 200, 160) + box(0, 520, 600, 240), "black"), back))
    return behind_body(back) + inside(HEAD, solid(hairline, TINT, depth=0.1)) + without(line(SHEEN, "black", 13, 0.24), top)


@item("body_hairstyle_02", BLOND)
def long_hair():
    back = symmetric("M0 190C200 190 246 320 250 460C252 560 290 640 262 720Q244 772 196 764Q160 790 110 764L0 764")
    return style(PARTED, strands(PARTED_STRANDS), solid(back, TINT_MID, both(strands("M220 520Q250 640 222 730M176 570Q200 650 184 720"))))


@item("body_hairstyle_03", GINGER)
def pigtails():
    tail = solid("M190 300C260 220 352 290 344 410C340 490 300 520 318 580C236 560 240 460 226 400Z", TINT,
                 strands("M250 310Q312 340 296 470M250 360Q272 420 272 490"), depth=0.28)
    fringe = CROWN + "Q184 380 172 330Q120 340 84 328L70 290L56 330Q0 338 -56 330L-70 290L-84 328Q-120 340 -172 330Q-184 380 -200 424Z"
    return style(fringe, strands("M0 176V236"), both(tail)) + both(tie(220, 300, 68))


@item("body_hairstyle_04", BROWN_HAIR)
def afro_puffs():
    puff = solid(puffs(around(200, 226, 60, 60, 9), 36) + oval(200, 226, 64), TINT, curls(around(204, 222, 52, 52, 5)), depth=0.28)
    return style(PULLED_BACK, strands("M0 282V176") + both(strands("M60 280Q100 250 150 244M140 310Q156 286 180 274")), both(puff))


@item("body_hairstyle_05", BLACK_HAIR)
def bob():
    back = symmetric("M0 180C190 180 254 300 260 450C266 560 220 604 140 600L0 590")
    fringe = symmetric("M0 168C170 168 250 290 238 420Q236 500 188 540Q198 420 170 328Q90 336 0 334")
    return style(fringe, both(strands("M44 330Q46 296 38 270M116 328Q116 296 104 272M206 360Q220 420 210 480")), solid(back, TINT_MID))


@item("body_hairstyle_06", CHESTNUT)
def braids():
    links = "".join(placed(solid(oval(0, 0, 37 - i, 30), TINT), 196 + i * 9, 498 + i * 40, 28 if i % 2 else -28) for i in range(4, -1, -1))
    tuft = solid("M236 684C290 716 274 760 252 782C216 762 196 720 236 684Z", TINT)
    return style(PARTED, strands(PARTED_STRANDS), both(tuft + links + tie(236, 692, -10)))


@item("body_hairstyle_07", BLOND)
def spiky():
    outline = ("M-200 424Q-232 350 -220 300L-244 268L-198 248L-204 196L-146 198Q-140 166 -122 144L-72 172Q-48 140 -14 124L20 164Q58 140 98 140"
               "L110 184Q146 174 184 184L178 230L232 244L214 290Q234 350 200 424Q178 380 170 318L120 296L96 318L46 290L10 316L-34 290L-84 316"
               "L-116 296L-170 318Q-178 380 -200 424Z")
    return style(outline, strands("M46 290Q56 240 84 204M-20 270Q-16 230 0 204M130 280L156 244"))


@item("body_hairstyle_08", CHESTNUT)
def short_curls():
    outline = puffs(around(0, 356, 192, 152, 11, -98, 98), 42) + puffs(around(0, 340, 150, 52, 6, -76, 76), 36) + oval(0, 256, 160, 62)
    return style(outline, curls(around(0, 356, 190, 146, 9, -84, 84) + [(-30, 288), (40, 280), (104, 292)]), sheen="M-128 276Q-112 252 -84 250")


@item("body_hairstyle_09", BLACK_HAIR)
def locs():
    def loc(outline, colour):
        return line(outline, TINT_DEEP, 46) + line(outline, colour, 38) + line(outline, TINT_DARK, 22, 0.35, "1 30")

    back = loc("M150 400Q190 520 168 620", TINT_MID) + loc("M170 330Q236 470 214 606", TINT_MID) + loc("M130 230Q268 300 260 556", TINT)
    front = loc("M20 196Q210 190 216 384", TINT) + loc("M14 206Q150 226 166 340", TINT) + loc("M8 210Q90 240 102 306", TINT)
    return style(PULLED_BACK, back=both(back)) + both(front + loc("M4 206Q30 250 30 300", TINT))


@item("body_hairstyle_10", PINK)
def side_ponytail():
    tail = solid("M130 220C190 110 340 160 336 330C334 450 280 500 306 610C200 570 230 420 200 320Z", TINT,
                 strands("M220 206Q310 250 282 440M230 270Q268 340 254 480"), depth=0.28)
    swept = CROWN + "Q186 350 110 280C50 340 -90 326 -166 346Q-186 380 -200 424Z"
    return style(swept, strands("M110 280Q116 240 104 204M76 256Q10 300 -90 296"), tail) + tie(178, 226, 48)


@item("body_hairstyle_11", BROWN_HAIR)
def buzz_cut():
    outline = symmetric("M0 192C134 192 220 272 204 416L186 416Q180 360 160 340Q160 296 130 292Q60 282 0 282")
    return faded(style(outline, sheen="M-124 268Q-104 244 -72 234"), 0.94)


@item("body_hairstyle_12", GINGER)
def long_curls():
    cloud = puffs(around(0, 450, 226, 244, 15, -146, 146), 54) + oval(0, 450, 226, 240)
    fringe = puffs(around(0, 372, 186, 156, 11, -92, 92), 40) + puffs([(-130, 306), (-76, 284), (76, 284), (130, 306)], 36) + oval(0, 240, 130, 46)
    return style(fringe, curls(around(0, 372, 180, 146, 8, -80, 80)), solid(cloud, TINT_MID, both(curls(around(0, 450, 244, 250, 5, 66, 140)))),
                 sheen="M-124 274Q-108 252 -80 248")
