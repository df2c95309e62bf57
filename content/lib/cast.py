"""Kelvaro's characters: the children Quenlo and Zia, the little witch Dorvessa, and the Veltranos, who come in five colours.

`figure(name)` is a piece of SVG in a box of WIDTH by HEIGHT, standing on its bottom edge; `placed` puts it in a picture.
"""

from art import (
    GREEN,
    INK,
    ORANGE,
    PINK,
    RED,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    YELLOW,
    ball,
    circle,
    darker,
    ellipse,
    gradient,
    group,
    lighter,
    line,
    path,
    radial,
    rect,
    star,
)

WIDTH, HEIGHT = 400, 500
VELTRANOS = {"azul": SKY, "verde": "#4CCB55", "rosa": PINK, "amarelo": "#FFC32B", "vermelho": RED}
NAMES = ("quenlo", "zia", "dorvessa", *VELTRANOS)
# How far the left and the right arm are raised, in degrees.
POSES = {"stand": (28, 28), "wave": (28, 122), "cheer": (122, 122)}
MOODS = ("smile", "laugh", "wow", "joy")

PUPIL = "#2B1657"
MOUTH = "#7C1F47"


def figure(name, pose="wave", mood="laugh"):
    draw = {"quenlo": _quenlo, "zia": _zia, "dorvessa": _dorvessa}.get(name)
    return group(draw(pose, mood) if draw else _veltrano(VELTRANOS[name], pose, mood), x=WIDTH / 2)


def placed(name, x, ground, height, pose="wave", mood="laugh", **transform):
    """With its feet at x, ground. `turn` and `flip` work as in `group`."""
    return group(
        group(figure(name, pose, mood), x=-WIDTH / 2, y=-HEIGHT), x=x, y=ground, scale=height / HEIGHT, **transform
    )


def _pair(half):
    return half + group(half, flip=True)


def _round(colour):
    return radial(lighter(colour, 0.35), colour, darker(colour, 0.14), x=0.42, y=0.3, radius=0.8)


def _face(y, mood, iris):
    if mood == "joy":
        eyes = _pair(line("M22 6Q42 -22 62 6", PUPIL, 9))
    else:
        eye = ellipse(0, 0, 25, 29, WHITE) + ellipse(0, 2, 19, 22, gradient(PUPIL, iris)) + ellipse(0, 1, 11, 13, PUPIL)
        eye += circle(-7, -8, 7.5, WHITE) + circle(7, 11, 3.5, WHITE, opacity=0.85)
        eyes = group(eye, x=-42) + group(eye, x=42)
    laugh = path("M-29 38Q0 45 29 38Q27 76 0 76Q-27 76 -29 38Z", MOUTH) + path(
        "M-17 68Q0 52 17 68Q0 83 -17 68Z", "#FF7D96"
    )
    laugh += path("M-21 40Q0 45 21 40L18 49Q0 53 -18 49Z", WHITE)
    mouths = {"smile": line("M-24 45Q0 68 24 45", MOUTH, 8), "wow": ellipse(0, 58, 14, 18, MOUTH)}
    cheeks = _pair(ellipse(70, 38, 23, 17, radial(("#FF5E86", 0.6), ("#FF5E86", 0.4), ("#FF5E86", 0))))
    return group(cheeks, eyes, mouths.get(mood, laugh), y=y)


def _arms(pose, x, y, skin, sleeve=None):
    arm = line("M0 0V78", skin, 30) + circle(0, 88, 22, _round(skin)) + circle(17, 76, 9, skin)
    arm += line("M0 0V26", sleeve, 42) if sleeve else ""
    left, right = (group(arm, x=-x, y=y, turn=angle) for angle in POSES[pose])
    return left + group(right, flip=True)


def _child(pose, mood, skin, iris, top, shoes, behind, clothes, hair):
    shoe = path("M10 494Q6 460 36 460Q70 460 74 494Z", gradient(lighter(shoes), shoes)) + rect(7, 486, 70, 12, WHITE, 6)
    legs = _pair(line("M32 410V466", darker(skin, 0.06), 32) + shoe)
    head = _pair(circle(108, 218, 21, darker(skin, 0.05))) + rect(-110, 102, 220, 200, _round(skin), 98)
    nose = line("M-6 233Q0 238 6 233", darker(skin, 0.22), 5)
    neck = ellipse(0, 302, 27, 19, darker(skin, 0.12))
    return (
        behind + legs + _arms(pose, 58, 328, skin, top) + clothes + neck + head + _face(208, mood, iris) + nose + hair
    )


def _shirt(colour):
    return path("M-60 318Q0 280 60 318L66 398Q0 416 -66 398Z", gradient(lighter(colour, 0.15), colour))


def _dress(colour, hem):
    skirt = path("M-54 316Q0 280 54 316L92 424Q0 458 -92 424Z", gradient(lighter(colour, 0.2), colour))
    return skirt + line("M-88 423Q0 455 88 423", hem, 13)


def _quenlo(pose, mood):
    brown = "#5A3020"
    clothes = (
        _pair(rect(-2, 385, 64, 54, gradient(SKY, darker(SKY, 0.2)), 14)) + _shirt(ORANGE) + star(0, 360, 28, WHITE)
    )
    hair = path(
        "M-112 205Q-124 130 -80 120H80Q124 130 112 205Q98 190 94 162Q70 180 48 158Q20 184 -6 160Q-40 182 -58 160"
        "Q-76 176 -94 162Q-98 190 -112 205Z",
        brown,
    )
    cap = circle(0, 56, 12, darker(TEAL, 0.2)) + path(
        "M-112 146Q-108 54 0 54Q108 54 112 146Q0 118 -112 146Z", _round(TEAL)
    )
    cap += path(
        "M-114 148Q-20 100 110 128Q168 140 160 158Q150 170 96 152Q0 130 -114 156Z", gradient(lighter(VIOLET), VIOLET)
    )
    return _child(pose, mood, "#EFB183", "#9A5A2B", ORANGE, RED, "", clothes, hair + cap + star(0, 92, 22, YELLOW))


def _zia(pose, mood):
    dark = "#3D2140"
    curls = "".join(
        circle(x, y, 27, dark) for x, y in ((-30, -12), (-10, -34), (18, -32), (35, -8), (28, 22), (0, 34), (-26, 20))
    )
    puffs = _pair(group(curls, circle(0, 0, 46, radial(lighter(dark, 0.16), dark, y=0.35)), x=104, y=92))
    hair = path(
        "M-112 208Q-126 88 0 88Q126 88 112 208Q92 156 40 150Q12 146 0 128Q-12 146 -40 150Q-92 156 -112 208Z",
        _round(dark),
    )
    hair += _pair(line("M60 100Q86 108 100 134", PINK, 16)) + _pair(circle(112, 242, 8, YELLOW))
    heart = path("M0 388Q-34 364 -22 350Q-10 340 0 354Q10 340 22 350Q34 364 0 388Z", RED)
    return _child(pose, mood, "#B97A50", "#7A4320", YELLOW, PINK, puffs, _dress(YELLOW, PINK) + heart, hair)


def _dorvessa(pose, mood):
    locks = "#F4623C"
    behind = path(
        "M-104 140Q-150 220 -128 290Q-140 326 -90 326H90Q140 326 128 290Q150 220 104 140Z", darker(locks, 0.15)
    )
    hair = path(
        "M-114 222Q-126 110 0 106Q126 110 114 222Q98 176 44 152Q10 184 -40 172Q-92 166 -114 222Z",
        gradient(lighter(locks, 0.15), locks),
    )
    hat = ellipse(0, 128, 156, 27, gradient(VIOLET, INK))
    hat += path("M-84 124Q-56 40 0 16Q50 0 92 40Q60 34 50 48Q76 80 84 124Q0 144 -84 124Z", _round(VIOLET))
    hat += (
        path("M-77 104Q0 122 79 104L84 124Q0 144 -84 124Z", TEAL) + star(96, 46, 19, YELLOW) + star(-4, 72, 17, YELLOW)
    )
    freckles = _pair("".join(circle(x, y, 2.6, "#D9825A") for x, y in ((62, 244), (74, 240), (72, 251))))
    clothes = _dress(VIOLET, TEAL) + star(0, 356, 20, YELLOW) + _pair(star(44, 402, 12, YELLOW))
    return _child(pose, mood, "#FFD2B0", GREEN, VIOLET, TEAL, behind, clothes, hair + freckles + group(hat, turn=-3))


def _veltrano(colour, pose, mood):
    deep = darker(colour, 0.18)
    antenna = line("M0 170Q-14 128 12 96", deep, 13) + circle(16, 76, 52, radial((YELLOW, 0.7), (YELLOW, 0)))
    antenna += star(16, 76, 38, gradient("#FFF3A0", YELLOW))
    ears = _pair(ball(88, 176, 38, colour) + circle(90, 176, 19, lighter(colour, 0.6)))
    feet = _pair(ellipse(56, 474, 48, 25, gradient(colour, deep)))
    body = path(
        "M0 150C96 150 128 230 130 330C132 430 86 472 0 472C-86 472 -132 430 -130 330C-128 230 -96 150 0 150Z",
        _round(colour),
    )
    belly = ellipse(0, 410, 72, 48, gradient(lighter(colour, 0.8), lighter(colour, 0.55)))
    gem = path("M-12 394H12L22 406L0 430L-22 406Z", colour, stroke=colour, stroke_width=4, stroke_linejoin="round")
    glint = group(ellipse(0, 0, 32, 13, WHITE, opacity=0.45), x=-52, y=192, turn=-32)
    face = group(_face(0, mood, deep), y=262, scale=1.15)
    return antenna + ears + feet + _arms(pose, 94, 340, darker(colour, 0.07)) + body + belly + gem + glint + face
