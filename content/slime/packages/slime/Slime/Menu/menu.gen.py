"""The lagoon behind the title and the choice of character, and the title itself."""

import math
import random

from art import (
    INK, PINK, WHITE, circle, ellipse, emoji, gradient, group, line, path, rect, svg, tag,
)
from kelvaro import emit
from slime_art import SLIME, blob, bush, dome, lily_pad, stone

WIDTH, HEIGHT, MIDDLE, WATERLINE = 3414, 1536, 1707, 1000


def cliff():
    """The left one, with its edge at the fall."""
    rock = path("M-1720 520Q-1300 420 -1000 400T-560 250Q-420 230 -410 330L-380 1040H-1720Z", gradient("#B99BE0", "#7F68C4"))
    ledges = "".join(
        rect(x, y, width, 46, "#CDB6F0", 23, opacity=0.55)
        for x, y, width in [(-760, 520, 260), (-1120, 640, 300), (-680, 760, 200), (-1560, 700, 280), (-1000, 850, 220)]
    )
    turf = "".join(bush(x, 500 - (x + 1720) * 0.2 + random.uniform(-20, 20), 150, "#54C84A") for x in range(-1720, -440, 150))
    trees = emoji("palm-tree", -1400, 220, 380) + emoji("palm-tree", -880, 150, 300, flip=True)
    foot = "".join(bush(x, WATERLINE - 10, random.uniform(110, 150), "#2FAE3C") for x in range(-1700, -560, 190))
    flowers = "".join(emoji(name, x, 990, 130) for name, x in [("hibiscus", -1500), ("mushroom", -1180), ("hibiscus", -820)])
    return rock + ledges + trees + turf + foot + flowers + stone(-500, 1020, 110, "#A7A2C4")


sky = rect(0, 0, WIDTH, HEIGHT, gradient("#58B8FF", "#CFF0FF", "#CFF0FF"))
sky += "".join(emoji("cloud", x, y, size) for x, y, size in [(560, 110, 300), (1330, 90, 240), (2150, 70, 280), (2900, 130, 300)])
fall = rect(MIDDLE - 450, 270, 900, 800, gradient("#9BEBFF", "#35B5F5", "#2FA5F0"), 60)
for x in range(MIDDLE - 380, MIDDLE + 380, 54):
    fall += rect(x, random.uniform(290, 520), random.choice([12, 20, 30]), random.uniform(240, 480), gradient((WHITE, 0), (WHITE, 0.55)), 15)
fall += "".join(circle(x, 280, random.uniform(28, 44), WHITE, opacity=0.9) for x in range(MIDDLE - 430, MIDDLE + 440, 48))
lagoon = rect(0, WATERLINE, WIDTH, HEIGHT - WATERLINE, gradient("#5FE0EE", "#2494F2"))
lagoon += "".join(ellipse(MIDDLE, 1060, r, r * 0.16, "none", stroke=WHITE, stroke_width=10, opacity=0.3) for r in (700, 950, 1250))
spray = "".join(circle(x, WATERLINE + random.uniform(-24, 20), random.uniform(50, 80), WHITE) for x in range(MIDDLE - 420, MIDDLE + 430, 70))
pads = "".join(lily_pad(x, y, size) + emoji("lotus", x, y - size * 0.3, size) for x, y, size in [(260, 1300, 150), (560, 1450, 110), (2900, 1440, 130), (3180, 1260, 140)])
cliffs = group(cliff(), x=MIDDLE) + group(cliff(), x=MIDDLE, flip=True)
emit("Lagoon.svg", svg(WIDTH, HEIGHT, sky, fall, lagoon, cliffs, spray, pads, scale=0.8))
emit("LilyPad.svg", svg(900, 380, lily_pad(450, 160, 390)))

splat = blob(520, 400, 330, 9, 0.11, 0.6)
drops = "".join(
    circle(520 + 450 * math.cos(angle), 400 + 370 * math.sin(angle), radius, dome(SLIME), stroke=WHITE, stroke_width=6)
    for angle, radius in [(0.1, 40), (0.7, 24), (2.5, 30), (3.1, 44), (3.7, 22), (5.7, 30)]
)
body = path(splat, dome(SLIME), stroke=WHITE, stroke_width=12) + line("M262 330Q280 250 350 232", WHITE, 22, opacity=0.6)
emit("Splat.svg", svg(1040, 800, drops, body, scale=1.2))


def word(letters, x, y, size, top, bottom):
    style = dict(x=x, y=y, font_size=size, font_family="Fredoka", font_weight=700, text_anchor="middle", stroke_linejoin="round")
    layers = [(INK, 0.24, 16), (INK, 0.24, 0), (WHITE, 0.09, 0)]
    edges = "".join(group(tag("text", letters, **style, fill=c, stroke=c, stroke_width=size * w), y=dy) for c, w, dy in layers)
    return edges + tag("text", letters, **style, fill=gradient(top, bottom))


title = word("Bolha", 420, 290, 280, "#FFF07A", "#FF961F") + word("de", 930, 280, 150, "#FFC2E4", PINK)
title += word("Slime", 1440, 290, 280, "#D2FF6E", "#3FC93A")
emit("Logo.svg", svg(1860, 400, title))
