"""The toy city: its three buildings, the street they stand on and the sky and hills behind them."""

import random

from art import (
    INK, ORANGE, PINK, RED, SKY, TEAL, VIOLET, WHITE, YELLOW, circle, darker, ellipse, emoji, glossy, gradient, group,
    lighter, path, rect, shadow, star, svg, text,
)
from kelvaro import emit

WIDTH = 1200


def block(x, y, width, height, colour, radius=36):
    """A toy building block, with the studs of a brick on its top."""
    studs = "".join(
        rect(x + 30 + i * (width - 60) / 3, y - 26, (width - 60) / 3 - 24, 40, lighter(colour, 0.2), 14)
        for i in range(3)
    )
    return studs + glossy(x, y, width, height, colour, radius, lip=14)


def roof(x, y, width, height, colour):
    return path(f"M{x - 30} {y}L{x + width / 2} {y - height}L{x + width + 30} {y}Z", gradient(lighter(colour), colour),
                stroke=darker(colour, 0.25), stroke_width=14, stroke_linejoin="round")


def sign(words, y, colour):
    plate = glossy(150, y, WIDTH - 300, 150, colour, 60, lip=10)
    return plate + text(words, WIDTH / 2, y + 70, 86, outline=darker(colour, 0.35))


def door(x, y, colour):
    return rect(x, y, 220, 300, darker(colour, 0.3), 110) + rect(x + 20, y + 20, 180, 280, gradient(INK, "#2A1270"), 90)


def card(x, y, face, turn=0):
    back = rect(-85, -115, 170, 230, WHITE, 26) + rect(-70, -100, 140, 200, gradient(SKY, VIOLET), 18)
    front = rect(-85, -115, 170, 230, WHITE, 26) + emoji(face, 0, 0, 130)
    return group(front if face else back + star(0, 0, 46, YELLOW), x=x, y=y, turn=turn)


def memory():
    body = block(120, 560, 960, 720, TEAL)
    body += block(300, 330, 600, 260, SKY)
    body += roof(300, 330, 600, 150, VIOLET)
    cards = card(330, 760, "cat-face", -8) + card(600, 740, "") + card(870, 760, "cat-face", 8)
    cards += card(330, 1060, "") + card(870, 1060, "")
    return shadow(WIDTH / 2, 1290, 560, 60) + body + cards + door(490, 980, TEAL) + sign("Memória", 0, ORANGE)


def painting():
    body = block(120, 560, 960, 720, "#FFB347")
    crayons = "".join(
        rect(140 + i * 132, 330, 110, 270, gradient(lighter(c), c), 20)
        + path(f"M{140 + i * 132} 335L{195 + i * 132} 250L{250 + i * 132} 335Z", darker(c, 0.1))
        for i, c in enumerate([RED, ORANGE, YELLOW, "#54C84A", SKY, VIOLET, PINK])
    )
    window = rect(170, 680, 380, 300, WHITE, 40) + emoji("artist-palette", 360, 830, 250)
    easel = rect(650, 680, 380, 300, WHITE, 40) + emoji("paintbrush", 840, 830, 230, turn=20)
    splats = "".join(circle(x, y, r, c, opacity=0.9) for x, y, r, c in
                     [(200, 1180, 40, PINK), (980, 1150, 46, SKY), (1030, 620, 30, YELLOW), (170, 600, 34, RED)])
    return shadow(WIDTH / 2, 1290, 560, 60) + crayons + body + window + easel + splats + door(490, 990, "#FFB347") + \
        sign("Pintura", 40, PINK)


def puzzle():
    colours = [RED, SKY, YELLOW, "#54C84A", VIOLET, ORANGE]
    tower = ""
    for row, (width, y) in enumerate([(960, 1000), (840, 760), (720, 520)]):
        count = 3
        for i in range(count):
            x = WIDTH / 2 - width / 2 + i * width / count
            tower += glossy(x + 8, y, width / count - 16, 220, colours[(row * 3 + i) % len(colours)], 40, lip=12)
            if i < count - 1:
                tower += circle(x + width / count, y + 110, 46, colours[(row * 3 + i) % len(colours)])
    top = emoji("puzzle-piece", WIDTH / 2, 400, 240)
    return shadow(WIDTH / 2, 1290, 560, 60) + top + tower + door(490, 1000, YELLOW) + sign("Quebra-cabeça", 40, SKY)


for name, body in [("Memory", memory()), ("Painting", painting()), ("Puzzle", puzzle())]:
    emit(f"{name}.svg", svg(WIDTH, 1320, body, pivot=(0.5, 0.03)))

# Behind the buildings: a sky taller than any view, and hills that run down to its bottom edge.
emit("Sky.svg", svg(64, 2560, rect(0, 0, 64, 2560, gradient("#3F9BFF", "#8FD0FF", "#D8F3FF", "#D8F3FF")),
                    scale=0.25, trim=False))
hills = ""
for x in range(-200, 2200, 360):
    hills += ellipse(x + random.uniform(-40, 40), 380, 380, 300, gradient("#8EE08A", "#5DC35A"))
hills += rect(0, 380, 1920, 1000, "#5DC35A")
for x in range(80, 1920, 260):
    hills += emoji(random.choice(["deciduous-tree", "evergreen-tree"]), x, 250 + random.uniform(0, 60), 150)
emit("Hills.svg", svg(1920, 1380, hills, pivot=(0.5, 1), scale=0.5, trim=False))
emit("Cloud.svg", svg(420, 240, ellipse(210, 150, 190, 80, WHITE) + circle(150, 110, 80, WHITE) + circle(270, 90, 100, WHITE),
                      scale=0.5))

# The street, with a kerb and lines, repeated under the buildings.
street = rect(0, 0, 1920, 60, "#FFD23F") + rect(0, 40, 1920, 40, darker("#FFD23F", 0.2))
street += rect(0, 80, 1920, 620, gradient("#9C8CE0", "#7E6BD6"))
street += "".join(rect(x, 330, 160, 30, WHITE, 15, opacity=0.8) for x in range(40, 1920, 320))
emit("Street.svg", svg(1920, 700, street, pivot=(0.5, 1), scale=0.5, trim=False))
