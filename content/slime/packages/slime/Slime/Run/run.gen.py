"""The creatures in the water, the pick-ups and the particles."""

from art import (
    ORANGE, PINK, RED, SKY, VIOLET, WHITE, YELLOW, ball, circle, darker, ellipse, emoji, gradient, group, line,
    path, radial, star, svg,
)
from kelvaro import emit
from slime_art import dome, eyes, lily_pad, stone


def urchin(colour):
    spike = path("M-20 -70L0 -122L20 -70Z", gradient(WHITE, colour), stroke=darker(colour, 0.5), stroke_width=6, stroke_linejoin="round")
    spikes = "".join(group(spike, turn=turn) for turn in range(0, 360, 30))
    body = circle(0, 0, 84, dome(colour), stroke=darker(colour, 0.5), stroke_width=7)
    brows = line("M-54 -44L-16 -30M54 -44L16 -30", darker(colour, 0.65), 9)
    face = group(eyes(30, 23), y=-8) + brows + line("M-20 44Q0 30 20 44", darker(colour, 0.65), 8)
    return svg(260, 260, group(circle(0, 6, 112, WHITE, opacity=0.4), spikes, body, face, x=130, y=130))


emit("Urchin.svg", urchin("#B832D6"))
emit("CrabRock.svg", svg(280, 280, ellipse(140, 176, 138, 100, WHITE, opacity=0.5), stone(140, 160, 118, "#8D86B3"), emoji("crab", 140, 100, 180)))


def frog(puffed):
    """Faces right, on its leaf."""
    green, dark = "#58CB45", "#1E7A33"
    edge = dict(stroke=dark, stroke_width=6)
    legs = "".join(ellipse(x, 62, 44, 34, dome(green), **edge) + ellipse(x * 1.2, 92, 36, 13, green, **edge) for x in (-70, 70))
    body = ellipse(0, 36, 74, 62, dome(green), **edge) + ellipse(8, 54, 46, 38, "#F3FBB5")
    head = "".join(circle(x, -78, 36, dome(green), **edge) for x in (-36, 52))
    head += ellipse(8, -30, 104 if puffed else 92, 62 if puffed else 56, dome(green), **edge)
    head += group(eyes(44, 25, (0.3, 0.1)), x=8, y=-78)
    cheeks = "".join(ellipse(x, -20, 22 if puffed else 15, 16 if puffed else 10, PINK, opacity=0.8) for x in (-52, 56))
    mouth = ellipse(102, -22, 17, 21, "#7C1F47", stroke="#FF8FB0", stroke_width=9) if puffed else line("M-24 -18Q12 12 44 -18", dark, 7)
    return svg(360, 320, lily_pad(180, 226, 154), group(legs, body, head, cheeks, mouth, x=176, y=140))


emit("Frog0.svg", frog(False))
emit("Frog1.svg", frog(True))


def badge(colour, picture):
    return svg(240, 240, circle(120, 120, 112, WHITE), ball(120, 120, 100, colour), picture)


rainbow = "".join(
    line(f"M{120 - r} 138A{r} {r} 0 0 1 {120 + r} 138", colour, 15)
    for r, colour in [(80, RED), (66, ORANGE), (52, "#58CB45"), (38, SKY)]
)
hero = star(120, 138, 72, gradient("#FFF3A0", YELLOW), stroke="#FFE46B") + group(eyes(15, 11), x=120, y=132)
hero += line("M108 152Q120 164 132 152", "#7C1F47", 5)
emit("Invincible.svg", badge(VIOLET, rainbow + hero))
emit("Star.svg", svg(200, 200, group(rainbow, hero, x=-20, y=-24)))
emit("Festival.svg", badge(PINK, emoji("money-bag", 120, 116, 156)))
emit("Snail.svg", svg(200, 200, emoji("snail", 100, 96, 190)))

film = circle(40, 40, 35, radial((WHITE, 0.1), (WHITE, 0.2), (WHITE, 0.6)), stroke=WHITE, stroke_width=5)
emit("Bubble.svg", svg(80, 80, film, line("M20 34A22 22 0 0 1 34 19", WHITE, 7), scale=1.5))
emit("Drop.svg", svg(80, 80, circle(40, 40, 36, radial(WHITE, "#E4E4E4", "#B8B8B8", x=0.38, y=0.3, radius=0.8))))
emit("Gust.svg", svg(100, 100, line("M30 16L68 50L30 84", WHITE, 18)))
