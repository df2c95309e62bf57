"""The presents, and the stage on which they open."""

from art import *
from cast import placed
from kelvaro import emit
from presents import WRAPPINGS, closed, coin, opened

# The show moves the open picture 120 units to the right, so its box stands that far to the left.
for name in WRAPPINGS:
    emit(f"{name}/Closed.svg", svg(720, 780, group(closed(name), x=360, y=770)))
    emit(f"{name}/Open.svg", svg(1120, 780, group(opened(name), x=440, y=770)))

# In greys, for the show to tint.
glow = radial(WHITE, "#E4E0F0", "#A79BD0", radius=0.72)
emit("Show/Backdrop.svg", svg(1600, 900, rect(0, 0, 1600, 900, glow), scale=0.25))

bulbs = [circle(560 + 500 * math.cos(a), 132 + 84 * math.sin(a), 12, YELLOW) for a in (i * math.pi / 12 for i in range(1, 12))]
emit("Show/Podium.svg", svg(
    1120, 280,
    shadow(560, 180, 560, 98),
    path("M40 100V150A520 92 0 0 0 1080 150V100Z", gradient(INK, VIOLET, INK, across=True)),
    ellipse(560, 100, 520, 88, gradient("#E4D8FF", WHITE)),
    ellipse(560, 100, 450, 66, "none", stroke=YELLOW, stroke_width=8),
    shadow(560, 140, 340, 40), *bulbs,
))

flags = []
for index, colour in enumerate([RED, YELLOW, TEAL, ORANGE, GREEN, SKY]):
    t = (index + 0.7) / 6.6
    x, y = 860 * t, (1 - t) ** 2 * 170 + 2 * t * (1 - t) * 230
    cloth = path("M-52 0H52L0 122Z", gradient(lighter(colour), colour), stroke=WHITE, stroke_width=8, stroke_linejoin="round")
    flags.append(group(cloth, x=x, y=y, turn=8 - 36 * t))
emit("Show/Bunting.svg", svg(860, 340, line("M0 170Q430 230 860 0", WHITE, 9), *flags))

emit("Show/Balloon.svg", svg(
    200, 400,
    line("M100 236Q76 290 102 330T96 396", WHITE, 5),
    path("M100 216L116 244H84Z", "#CFCFCF"),
    ellipse(100, 114, 92, 110, radial(WHITE, "#F0F0F0", "#C4C4C4", x=0.36, y=0.3, radius=0.8)),
))
emit("Show/Hand.svg", svg(380, 380, emoji("backhand-index-pointing-up", 190, 190, 340, turn=-32)))
emit("Show/Medal.svg", svg(420, 420, star(210, 210, 208, YELLOW, points=14, inner=0.88), circle(210, 210, 172, WHITE)))

heap = [(88, 232, -12), (252, 232, 14), (120, 150, 10), (224, 146, -8), (170, 84, 6), (170, 222, 0)]
emit("Show/Coins.svg", svg(
    340, 340,
    circle(170, 170, 170, radial(WHITE, ("#FFF6B8", 0.8), ("#FFF6B8", 0))),
    *(coin(x, y, 140, turn) for x, y, turn in heap),
    star(280, 70, 32, WHITE, points=4, inner=0.3), star(50, 120, 22, WHITE, points=4, inner=0.3),
))
for name in ("Quenlo", "Zia"):
    emit(f"Show/{name}.svg", svg(440, 580, placed(name.lower(), 220, 570, 540, "cheer", "joy")))
