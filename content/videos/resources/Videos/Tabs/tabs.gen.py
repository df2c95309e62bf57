"""The tabs' medallions: a glossy disc with someone, or something, popping out of it."""

from art import GREEN, INK, ORANGE, PINK, RED, SKY, TEAL, WHITE, YELLOW
from art import circle, darker, define, emoji, group, lighter, radial, rect, star, svg
from cast import placed
from kelvaro import emit

SIZE, X, Y, RADIUS = 240, 120, 126, 98


def medallion(colour, *picture):
    disc = circle(X, Y + 15, RADIUS, INK, opacity=0.25) + circle(X, Y + 8, RADIUS, "#C9BCF0") + circle(X, Y, RADIUS, WHITE)
    disc += circle(X, Y, RADIUS - 10, radial(lighter(colour, 0.55), colour, darker(colour, 0.12), y=0.35, radius=0.7))
    # The rim cuts a figure off below, and lets it stick out above.
    window = define("clipPath", circle(X, Y, RADIUS - 10, WHITE), rect(0, 0, SIZE, Y + 10, WHITE))
    return svg(SIZE, SIZE, disc, group(*picture, clip_path=window), scale=1.3, trim=False)


TABS = {
    "Recents": (SKY, emoji("glowing-star", X, Y - 8, 168), star(204, 40, 17, WHITE), star(34, 62, 12, WHITE)),
    "Veltranos": (GREEN, placed("rosa", 166, 244, 200, "stand", "joy", turn=6), placed("azul", 90, 256, 250, turn=-4)),
    "Dorvessa": (YELLOW, placed("dorvessa", X, 306, 304)),
    "QuenloZia": (TEAL, placed("zia", 160, 264, 236, "stand", turn=4), placed("quenlo", 84, 278, 250, "stand", turn=-5)),
    "Music": (PINK, placed("amarelo", 104, 256, 244, "cheer", "joy", turn=-6), emoji("musical-notes", 186, 66, 92, 10)),
    "Club": (ORANGE, placed("quenlo", X, 310, 296, "cheer"), emoji("crown", X + 4, 42, 104, 6)),
    "Movies": (RED, emoji("clapper-board", 148, 124, 122, 12), emoji("popcorn", 92, 112, 170, -8)),
}

for name, (colour, *picture) in TABS.items():
    emit(f"{name}.svg", medallion(colour, *picture))
