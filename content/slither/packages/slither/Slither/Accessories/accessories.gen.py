"""What a snake wears, seen from above with its front at the top."""

from art import RED, SKY, YELLOW, circle, emoji, group, line, path, star, svg
from kelvaro import emit
from slither_looks import HEADS


def lenses(shape, fill, edge):
    return shape(56, fill, edge) + shape(144, fill, edge)


def heart(x, fill, edge):
    return group(path("M0 18C-30 -6 -36 -30 -18 -40C-8 -46 0 -38 0 -30C0 -38 8 -46 18 -40C36 -30 30 -6 0 18Z",
                      fill, stroke=edge, stroke_width=7, stroke_linejoin="round"), x=x, y=62, scale=1.25)


def starred(x, fill, edge):
    return star(x, 56, 44, fill, stroke=edge, stroke_width=7)


GLASSES = {
    "Glasses": svg(200, 110, emoji("glasses", 100, 55, 200)),
    "Sunglasses": svg(200, 110, emoji("sunglasses", 100, 55, 200)),
    "Goggles": svg(200, 110, emoji("goggles", 100, 55, 200)),
    "HeartGlasses": svg(200, 110, lenses(heart, "#FF5C8A", "#B0124A"), line("M86 50Q100 40 114 50", "#B0124A", 8)),
    "StarGlasses": svg(200, 110, lenses(starred, YELLOW, "#E07B00"), line("M92 50Q100 44 108 50", "#E07B00", 8)),
    "RainbowGlasses": svg(200, 110, circle(56, 56, 38, "#7FE0FF", stroke=RED, stroke_width=9),
                          circle(144, 56, 38, "#B8F5A0", stroke=SKY, stroke_width=9), line("M94 48Q100 40 106 48", "#7440E8", 8)),
}

for name, icon in HEADS.items():
    emit(f"{name}.svg", svg(200, 200, emoji(icon, 100, 100, 190)))
for name, picture in GLASSES.items():
    emit(f"{name}.svg", picture)

