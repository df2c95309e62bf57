"""The title screen, the map and the transition."""

import random

import tuco
from art import (
    GREEN, INK, ORANGE, RED, WHITE, YELLOW, ball, circle, darker, ellipse, emoji, glossy, gradient, group, lighter, line,
    mix, path, radial, rect, shadow, svg, text,
)
from cast import placed
from kelvaro import emit
from mine_art import GEMS, THEMES, crystal, plank, twinkle

CAVE = THEMES["Amethyst"]


def save(name, *arguments, **options):
    emit(f"{name}.svg", svg(*arguments, **options))


def word(words, y, size, fill):
    return text(words, 750, y + size * 0.07, size, INK, INK, weight=700) + text(words, 750, y, size, fill, INK, weight=700)


gems = "".join(crystal(750 + turn * 8.6, 330, 320 - abs(turn) * 0.4, GEMS[index % 5], turn) for index, turn in enumerate((-52, 52, -34, 34, -17, 17, 0)))
board = plank(110, 230, 1280, 400, radius=90) + "".join(ball(x, y, 15, YELLOW) for x in (175, 1325) for y in (295, 565))
title = word("Tuco e a", 325, 130, WHITE) + word("Mina de Cristal", 495, 165, gradient("#FFF7A8", "#FFB81F"))
save("Logo", 1500, 660, gems, board, title, twinkle(1290, 220, 50), twinkle(230, 620, 36))

for pose in ("Wave", "Cheer"):
    save(f"Tuco{pose}", 760, 660, group(tuco.bag(), tuco.figure(pose), x=380, y=650, scale=2), pivot=(0.5, 0))
load = "".join(crystal(x, 300, height, GEMS[index], (x - 300) / 7) for index, (x, height) in enumerate(((150, 220), (450, 230), (230, 280), (380, 270), (300, 220))))
tub = path("M60 250H540L490 470H110Z", gradient(lighter(RED), RED), stroke=darker(RED, 0.45), stroke_width=12, stroke_linejoin="round")
wheels = "".join(circle(x, 480, 66, INK) + ball(x, 480, 48, "#AEB8E8") + circle(x, 480, 16, INK) for x in (180, 420))
save("Cart", 600, 550, load, tub, plank(36, 222, 528, 62, YELLOW, 30), emoji("gem-stone", 300, 366, 130), wheels, pivot=(0.5, 0))
spires = zip(GEMS, (-38, 36, -17, 18), (440, 420, 600, 560))
save("Crystals", 820, 760, *(crystal(410 + turn * 3, 790, height, colour, turn) for colour, turn, height in spires), crystal(410, 790, 750, GEMS[4]), pivot=(0.5, 0))

hill = "M-40 90Q800 10 1750 40T3540 70"
pebbles = "".join(ellipse(random.uniform(0, 3500), random.uniform(190, 300), size, size * 0.6, mix(CAVE.rock, CAVE.far, 0.25)) for size in range(18, 48))
turf = group(line(hill, darker(CAVE.moss, 0.42), 64), y=14) + line(hill, CAVE.moss, 56)
save("Floor", 3500, 320, path(f"{hill}V320H-40Z", CAVE.rock), pebbles, turf, pivot=(0.5, 0), scale=0.7)

for name, colour in (("Played", GREEN), ("Playing", ORANGE), ("NotPlayed", "#9C97B5")):
    save(f"Node{name}", 340, 360, circle(170, 182, 166, INK, opacity=0.25), circle(170, 170, 162, WHITE), glossy(30, 24, 280, 276, colour))
save("Lock", 190, 190, emoji("locked", 95, 95, 186))
save("Host", 300, 420, shadow(150, 404, 90, 14), placed("quenlo", 150, 410, 400), pivot=(0.5, 0))
rails = "".join(line(f"M0 {y}H130", INK, 20) + line(f"M0 {y}H130", "#E9E4FF", 10) for y in (38, 112))
save("Rail", 130, 150, plank(44, 5, 42, 140), rails)

# The cover's ragged ends lie outside the screen while it is shut.
WIDTH, HEIGHT = 3500, 2200
cover = "".join(
    crystal(x, y, random.uniform(230, 320), GEMS[index % 5], turn + random.uniform(-12, 12), 150)
    for y, turn in ((330, 0), (HEIGHT - 330, 180))
    for index, x in enumerate(range(40, WIDTH, 150))
)
cover += rect(-60, 290, WIDTH + 120, HEIGHT - 580, gradient(CAVE.rock, "#8A54EC", CAVE.rock))
cover += ellipse(WIDTH / 2, HEIGHT / 2, 900, 700, radial((CAVE.middle, 0.6), (CAVE.middle, 0)))
for index in range(60):
    x, y = 150 + index % 12 * 290 + random.uniform(-70, 70), 480 + index // 12 * 320 + random.uniform(-70, 70)
    if abs(x - WIDTH / 2) > 620:
        cover += group(crystal(x, y, 110, GEMS[index % 5], random.uniform(-50, 50), 66), opacity=0.75) if index % 2 else twinkle(x, y, 20)
save("Cover", WIDTH, HEIGHT, cover, scale=0.5)
