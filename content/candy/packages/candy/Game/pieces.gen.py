"""The board's pieces, all drawn on one 160-unit square: six candies that differ in shape as well as hue, their striped
and wrapped forms, the colour bomb, the overlays, the blocks, the collectables and the two cell backgrounds."""

import math

from art import WHITE, circle, darker, ellipse, gradient, group, lighter, line, path, radial, rect, star, svg, text
from kelvaro import emit

SIZE = 160
MID = SIZE / 2
COLOURS = {"Blue": "#2F8CFF", "Green": "#33C75A", "Orange": "#FF8A1F", "Purple": "#A24DF0", "Red": "#F23B4C",
           "Yellow": "#FFD21F"}


def polygon(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


def ring(count, radius, inner=None, turn=0.0):
    points = []
    for i in range(count * (2 if inner else 1)):
        r = radius if not inner or i % 2 == 0 else inner
        a = turn + math.pi * 2 * i / (count * (2 if inner else 1)) - math.pi / 2
        points.append((MID + r * math.cos(a), MID + 4 + r * math.sin(a)))
    return polygon(points)


# Each colour keeps one outline, so that a child who cannot tell the hues apart still tells the candies apart.
OUTLINES = {
    "Blue": lambda: f"M{MID} {MID + 4}m-62 0a62 62 0 1 0 124 0a62 62 0 1 0 -124 0",
    "Green": lambda: ring(4, 70, turn=math.pi / 4),
    "Orange": lambda: ring(6, 66),
    "Purple": lambda: polygon([(MID, 12), (MID + 56, MID + 4), (MID, SIZE - 6), (MID - 56, MID + 4)]),
    "Red": lambda: (f"M{MID} {SIZE - 14}C{MID - 90} {MID - 10} {MID - 40} {10} {MID} {MID - 30}"
                    f"C{MID + 40} {10} {MID + 90} {MID - 10} {MID} {SIZE - 14}Z"),
    "Yellow": lambda: ring(5, 70, inner=38),
}


def body(colour, shape):
    fill = radial(lighter(colour, 0.45), colour, darker(colour, 0.2), x=0.38, y=0.32, radius=0.75)
    return (group(path(shape, darker(colour, 0.45), opacity=0.35), x=0, y=6)
            + path(shape, fill, stroke=darker(colour, 0.35), stroke_width=5, stroke_linejoin="round")
            + ellipse(MID - 20, MID - 22, 20, 11, WHITE, opacity=0.6))


def candy(name, colour):
    return body(colour, OUTLINES[name]())


def stripes(vertical):
    bands = "".join(rect(MID - 60 + 30 * i, 20, 12, 120, WHITE, opacity=0.8, radius=6) if vertical
                    else rect(20, MID - 56 + 30 * i, 120, 12, WHITE, opacity=0.8, radius=6) for i in range(4))
    return bands


def wrapper(colour):
    twist = darker(colour, 0.1)
    left = path(f"M38 {MID + 4}L4 {MID - 30}L12 {MID + 4}L4 {MID + 38}Z", twist, stroke=WHITE, stroke_width=4)
    right = path(f"M{SIZE - 38} {MID + 4}L{SIZE - 4} {MID - 30}L{SIZE - 12} {MID + 4}L{SIZE - 4} {MID + 38}Z", twist,
                 stroke=WHITE, stroke_width=4)
    return left + right


for name, colour in COLOURS.items():
    emit(f"{name}Candy.svg", svg(SIZE, SIZE, candy(name, colour), trim=False))
    emit(f"{name}HorizontalStriped.svg", svg(SIZE, SIZE, candy(name, colour), stripes(False), trim=False))
    emit(f"{name}VerticalStriped.svg", svg(SIZE, SIZE, candy(name, colour), stripes(True), trim=False))
    emit(f"{name}Wrapped.svg", svg(SIZE, SIZE, wrapper(colour), group(candy(name, colour), x=MID * 0.18, y=MID * 0.18,
                                                                       scale=0.82),
                                   circle(MID, MID + 4, 28, "none", stroke=WHITE, stroke_width=6, opacity=0.8),
                                   trim=False))

sprinkles = "".join(rect(MID - 4 + 46 * math.cos(a), MID + 46 * math.sin(a), 8, 22, c, radius=4,
                         transform=f"rotate({a * 57 + 30} {MID + 46 * math.cos(a)} {MID + 46 * math.sin(a)})")
                    for a, c in zip([i * 0.7 for i in range(9)], list(COLOURS.values()) * 2))
inner = "".join(circle(MID + 22 * math.cos(i * 2.1), MID + 22 * math.sin(i * 2.1), 5, c)
                for i, c in enumerate(COLOURS.values()))
emit("ColorBomb.svg", svg(SIZE, SIZE, circle(MID, MID + 6, 68, "#3A1E12", opacity=0.35),
                          circle(MID, MID, 68, radial("#9B5A37", "#5C2E17", "#361808", x=0.38, y=0.32)),
                          sprinkles, inner, ellipse(MID - 24, MID - 30, 18, 10, WHITE, opacity=0.5), trim=False))

# Honey and the syrups lie under the piece and fill the cell; ice lies over it and lets it show through.
emit("Honey.svg", svg(SIZE, SIZE, rect(4, 4, SIZE - 8, SIZE - 8, gradient("#FFD35C", "#F4A012"), radius=26),
                      path(f"M4 40Q40 70 80 40T156 40", "#FFE79A", opacity=0.7),
                      circle(40, 110, 10, WHITE, opacity=0.5), circle(118, 96, 7, WHITE, opacity=0.5), trim=False))
emit("Syrup1.svg", svg(SIZE, SIZE, rect(4, 4, SIZE - 8, SIZE - 8, gradient("#FF8FC7", "#E9489A"), radius=26),
                       path("M4 30Q40 60 80 30T156 30", "#FFC2E0", opacity=0.6), trim=False))
emit("Syrup2.svg", svg(SIZE, SIZE, rect(4, 4, SIZE - 8, SIZE - 8, gradient("#C45BFF", "#7A1FC2"), radius=26),
                       path("M4 30Q40 60 80 30T156 30", "#E6B8FF", opacity=0.6),
                       path("M4 100Q40 130 80 100T156 100", "#E6B8FF", opacity=0.4), trim=False))
emit("Ice.svg", svg(SIZE, SIZE, rect(6, 6, SIZE - 12, SIZE - 12, "#D8F4FF", radius=24, opacity=0.55, stroke=WHITE,
                                     stroke_width=8),
                    line("M26 50L58 22M30 92L92 30M104 140L140 104", WHITE, 9, opacity=0.8), trim=False))

emit("Marshmallow.svg", svg(SIZE, SIZE, rect(14, 22, 132, 122, "#E5C6D6", radius=40),
                            rect(14, 14, 132, 118, gradient("#FFFFFF", "#FFE0EE"), radius=40),
                            ellipse(60, 44, 26, 10, WHITE), line("M40 90Q80 110 120 90", "#F5B8D3", 8), trim=False))
squares = "".join(rect(20 + 62 * (i % 2), 20 + 62 * (i // 2), 56, 56, gradient("#8A4B2A", "#5A2C14"), radius=10,
                       stroke="#3A1A08", stroke_width=4) for i in range(4))
emit("Chocolate.svg", svg(SIZE, SIZE, rect(12, 16, 136, 136, "#2E1306", radius=18), squares,
                          line("M30 32L60 32", "#B77A55", 6), trim=False))
emit("Unbreakable.svg", svg(SIZE, SIZE, rect(8, 14, 144, 140, "#4D5566", radius=20),
                            rect(8, 8, 144, 140, gradient("#A3AEC2", "#6A7488"), radius=20),
                            line("M40 40L120 40M40 80L120 80M40 120L120 120", "#545C6E", 8),
                            circle(30, 30, 7, "#D7DEEA"), circle(130, 30, 7, "#D7DEEA"),
                            circle(30, 130, 7, "#D7DEEA"), circle(130, 130, 7, "#D7DEEA"), trim=False))

emit("Cherry.svg", svg(SIZE, SIZE, line("M60 100Q66 50 104 22M104 100Q100 60 104 22", "#3E8E2B", 8),
                       path("M104 22Q130 20 138 40Q116 44 104 22Z", "#4CC23A"),
                       circle(58, 108, 34, radial("#FF7A8A", "#E0142C", "#8E0716", x=0.35, y=0.3)),
                       circle(106, 112, 32, radial("#FF7A8A", "#E0142C", "#8E0716", x=0.35, y=0.3)),
                       ellipse(48, 96, 9, 6, WHITE, opacity=0.7), ellipse(96, 100, 8, 5, WHITE, opacity=0.7),
                       trim=False))
seeds = "".join(ellipse(MID + 38 * math.cos(a), 70 + 30 * math.sin(a) * 0.5 + 20, 4, 7, "#222")
                for a in [math.pi * (0.15 + 0.14 * i) for i in range(6)])
emit("Watermelon.svg", svg(SIZE, SIZE, path(f"M10 60A70 70 0 0 0 150 60Z", "#2E9B3A"),
                           path(f"M20 60A60 60 0 0 0 140 60Z", "#D8F5C0"),
                           path(f"M28 60A52 52 0 0 0 132 60Z", "#FF4D63"), seeds,
                           rect(10, 54, 140, 10, "#2E9B3A", radius=5), trim=False))

emit("LightBackground.svg", svg(SIZE, SIZE, rect(0, 0, SIZE, SIZE, "#FFF4FB", opacity=0.88), trim=False))
emit("DarkBackground.svg", svg(SIZE, SIZE, rect(0, 0, SIZE, SIZE, "#F4D9F0", opacity=0.88), trim=False))
emit("Selected.svg", svg(SIZE, SIZE, rect(6, 6, SIZE - 12, SIZE - 12, "none", radius=28, stroke=WHITE, stroke_width=10),
                         trim=False))
emit("Hint.svg", svg(SIZE, SIZE, rect(4, 4, SIZE - 8, SIZE - 8, radial((WHITE, 0), (WHITE, 0.1), (WHITE, 0.7)), radius=30),
                     trim=False))
emit("Spark.svg", svg(120, 120, star(60, 60, 56, "#FFF6B0", points=4, inner=0.3), circle(60, 60, 14, WHITE)))
emit("Beam.svg", svg(400, 80, rect(0, 10, 400, 60, gradient((WHITE, 0), (WHITE, 0.9), (WHITE, 0), across=True),
                                   radius=30)))

# The compliments of a long cascade, in the game's own lettering.
for name, words, fill, rim in [("Good", "Muito bem!", "#FFF27A", "#D6246E"), ("Super", "Incrível!", "#7FE3FF", "#7A2BC2"),
                                ("Yummy", "Delícia!", "#FFB0D8", "#B0206A")]:
    emit(f"Compliment{name}.svg", svg(900, 300, text(words, 450, 200, 170, fill, outline=rim)))
