"""The jigsaw's pictures. Each becomes a sheet of twelve pieces with tabs, "Name_0" to "Name_11" from the top left, then
"Name_12", the whole picture, and a thumbnail."""

import random

from art import (
    INK, WHITE, circle, define, ellipse, emoji, gradient, group, path, rect, shadow, star, svg, tag,
)
from kelvaro import emit

WIDTH, HEIGHT, COLUMNS, ROWS = 1200, 900, 4, 3
CELL = WIDTH // COLUMNS
MARGIN = 80
BOX = CELL + 2 * MARGIN


def hills(colour, y, height):
    return path(f"M0 {y}Q300 {y - height} 600 {y}T1200 {y}V900H0Z", colour)


def scene(sky, ground, *items):
    return rect(0, 0, WIDTH, HEIGHT, gradient(*sky)) + "".join(ground) + "".join(emoji(n, x, y, s) for n, x, y, s in items)


PICTURES = {
    "Castle": scene(("#7FC8FF", "#D7F0FF"), [hills("#7CD46B", 660, 120), hills("#55B84A", 760, 80)],
                    ("rainbow", 300, 220, 380), ("castle", 640, 470, 460), ("cloud", 980, 160, 220),
                    ("unicorn", 1010, 700, 250), ("tulip", 180, 760, 150), ("sunflower", 330, 790, 130)),
    "Farm": scene(("#9AD8FF", "#FFF3C4"), [hills("#9BDC5A", 640, 90), rect(0, 700, 1200, 200, "#C8E86A")],
                  ("sun", 1040, 150, 220), ("house", 330, 470, 360), ("cow", 760, 620, 300), ("chicken", 180, 770, 170),
                  ("pig", 1040, 760, 200), ("tractor", 560, 790, 180), ("cloud", 600, 150, 200)),
    "Sea": scene(("#7FD3FF", "#2494F2"), [rect(0, 420, 1200, 480, gradient("#3FC3F0", "#1768C8")),
                                         path("M0 420Q150 390 300 420T600 420T900 420T1200 420V440H0Z", "#B9EDFF")],
                 ("sailboat", 860, 330, 260), ("sun", 200, 140, 200), ("spouting-whale", 380, 620, 360),
                 ("tropical-fish", 880, 600, 180), ("octopus", 1000, 790, 190), ("crab", 160, 820, 150),
                 ("blowfish", 640, 800, 150)),
    "Space": scene(("#1B1464", "#4D22AD"), [circle(random.randint(0, 1200), random.randint(0, 900), random.choice([4, 6, 8]),
                                                   WHITE, opacity=0.8) for _ in range(70)],
                   ("rocket", 360, 440, 360), ("ringed-planet", 930, 250, 330), ("full-moon", 170, 170, 180),
                   ("comet", 760, 120, 170), ("alien", 950, 700, 220), ("star", 600, 720, 140), ("glowing-star", 140, 720, 150)),
    "Forest": scene(("#B8F0FF", "#E8FFE0"), [hills("#69C95A", 600, 100), hills("#3FAE4A", 720, 90)],
                    ("evergreen-tree", 180, 420, 360), ("deciduous-tree", 1000, 420, 380), ("fox", 560, 650, 280),
                    ("mushroom", 300, 780, 150), ("hedgehog", 850, 780, 180), ("butterfly", 640, 260, 150),
                    ("snail", 1080, 820, 120)),
    "Circus": scene(("#FFD1EC", "#FFF6C9"), [rect(0, 700, 1200, 200, "#FFB86B")],
                    ("circus-tent", 600, 420, 500), ("balloon", 150, 250, 200), ("balloon", 1060, 220, 220),
                    ("lion", 220, 720, 230), ("elephant", 990, 710, 260), ("clown-face", 620, 780, 170),
                    ("party-popper", 400, 150, 150)),
}


def edge(start, end, sign):
    """From `start` to `end` (a straight border line when `sign` is 0), with a round tab out to the left of the way."""
    (x0, y0), (x1, y1) = start, end
    if not sign:
        return f"L{x1} {y1}"
    dx, dy = (x1 - x0) / CELL, (y1 - y0) / CELL
    nx, ny = dy * sign, -dx * sign

    def at(along, out):
        return f"{x0 + dx * along + nx * out:.1f} {y0 + dy * along + ny * out:.1f}"

    return (f"L{at(CELL * 0.36, 0)}C{at(CELL * 0.42, 0)} {at(CELL * 0.28, CELL * 0.22)} {at(CELL * 0.5, CELL * 0.22)}"
            f"C{at(CELL * 0.72, CELL * 0.22)} {at(CELL * 0.58, 0)} {at(CELL * 0.64, 0)}L{x1} {y1}")


# One cut for every picture: +1 when the tab of an inner edge sticks out right or down.
random.seed(19)
vertical = [[random.choice([1, -1]) for _ in range(COLUMNS - 1)] for _ in range(ROWS)]
horizontal = [[random.choice([1, -1]) for _ in range(COLUMNS)] for _ in range(ROWS - 1)]


def outline(column, row):
    """The piece's edge, in its own box, clockwise from the top left."""
    top = -horizontal[row - 1][column] if row else 0
    right = vertical[row][column] if column < COLUMNS - 1 else 0
    bottom = horizontal[row][column] if row < ROWS - 1 else 0
    left = -vertical[row][column - 1] if column else 0
    a, b, c, d = (MARGIN, MARGIN), (MARGIN + CELL, MARGIN), (MARGIN + CELL, MARGIN + CELL), (MARGIN, MARGIN + CELL)
    # Going clockwise, "out" is to the left of the way.
    return f"M{a[0]} {a[1]}" + edge(a, b, top) + edge(b, c, right) + edge(c, d, bottom) + edge(d, a, left) + "Z"


for name, picture in PICTURES.items():
    for row in range(ROWS):
        for column in range(COLUMNS):
            shape = outline(column, row)
            clip = define("clipPath", path(shape, WHITE))
            moved = group(picture, x=MARGIN - column * CELL, y=MARGIN - row * CELL)
            body = tag("g", moved, clip_path=clip)
            rim = path(shape, "none", stroke=WHITE, stroke_width=8, stroke_linejoin="round", opacity=0.9)
            lift = path(shape, INK, opacity=0.25, transform="translate(0 8)")
            emit(f"{name}/{name}_{row * COLUMNS + column}.svg", svg(BOX, BOX, lift, body, rim, trim=False))
    emit(f"{name}/{name}_{COLUMNS * ROWS}.svg", svg(WIDTH, HEIGHT, picture, scale=0.6, trim=False))
    thumb = rect(0, 0, 420, 330, WHITE, 36) + group(group(picture, scale=0.325), x=15, y=15)
    emit(f"Thumbs/{name}.svg", svg(420, 330, tag("g", thumb), trim=False))
