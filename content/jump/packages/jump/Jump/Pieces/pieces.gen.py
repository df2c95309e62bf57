"""The character, and everything that stands in a level. Pictures that stand on the ground have their pivot there."""

import math

import tuco
from art import (
    GREEN, INK, ORANGE, RED, SKY, WHITE, YELLOW, ball, circle, darker, ellipse, emoji, glossy, gradient, group, lighter,
    line, path, radial, rect, star, svg,
)
from kelvaro import emit
from mine_art import GEMS, cluster, plank, twinkle

GROUND = (0.5, 0)
STEEL = "#8D9BD0"


def save(name, *arguments, **options):
    emit(f"{name}.svg", svg(*arguments, **options))


for pose in tuco.POSES:
    save(f"Tuco{pose}", 380, 330, group(tuco.figure(pose), x=190, y=328), pivot=GROUND)
save("Bag", 380, 330, group(tuco.bag(), x=190, y=328), pivot=GROUND)
heap = "".join(
    group(group(tuco.bag(), x=108, y=104), x=x, y=y, turn=turn)
    for x, y, turn in ((150, 96, 4), (250, 104, 24), (84, 176, -16), (196, 182, 8), (312, 180, 32))
)
save("Bagpile", 400, 230, heap, pivot=GROUND)

# The aim: a dot of the stream, and the band that the finger stretches.
save("AimDot", 72, 72, circle(36, 36, 34, INK), circle(36, 36, 27, WHITE), circle(36, 36, 17, YELLOW))
band = path("M40 0H140L108 590H72Z", gradient((YELLOW, 0.35), ORANGE, RED), stroke=WHITE, stroke_width=9)
save("Band", 180, 690, band, circle(90, 600, 82, WHITE), ball(90, 600, 68, RED), star(90, 602, 38, WHITE), pivot=(0.5, 1))
save("Hand", 300, 300, emoji("backhand-index-pointing-up", 150, 150, 290), pivot=(0.42, 0.93))
arrow = path("M20 70H170V24L270 100L170 176V130H20Z", GREEN, stroke=WHITE, stroke_width=16, stroke_linejoin="round")
save("Arrow", 290, 200, arrow)


def ledge_tiles(name, draw):
    """The two ends and the middle of a platform, cut from one drawing that spans the given x."""
    for part, left, right in (("Left", 4, 400), ("Middle", -200, 400), ("Right", -200, 204)):
        save(f"{name}{part}", 208, 208, draw(left, right), trim=False)


def cracked(left, right):
    sand, deep = "#F6B465", "#A85A22"
    slab = rect(left + 4, 6, right - left - 8, 190, gradient(lighter(sand), darker(sand, 0.14)), 34, stroke=deep, stroke_width=9)
    cracks = line("M112 8L88 56L124 92L92 140L108 194M124 92L166 108M88 56L48 72", deep, 8)
    return slab + cracks + ellipse(50, 146, 14, 9, deep, opacity=0.35) + line("M138 30H168", WHITE, 10, opacity=0.6)


def glass(left, right):
    slab = rect(left + 6, 9, right - left - 12, 186, gradient("#7DEBFF", "#1F86F0"), 34, stroke=WHITE, stroke_width=14)
    return slab + line("M52 130L108 50M92 146L124 100", WHITE, 13) + twinkle(152, 140, 24)


ledge_tiles("Cracked", cracked)
ledge_tiles("Glass", glass)

bolts = "".join(ball(x, 44, 10, "#FFE9A8") for x in (50, 217, 383, 550))
wheels = "".join(circle(x, 104, 44, INK) + ball(x, 104, 33, STEEL) + circle(x, 104, 11, INK) for x in (130, 470))
save("Trolley", 600, 160, wheels, plank(4, 4, 592, 84, ORANGE, 34), bolts, pivot=(0.5, 1))
save("Track", 120, 44, rect(0, 0, 120, 44, INK, 22, opacity=0.5), rect(12, 14, 96, 16, WHITE, 8, opacity=0.7), border=22)

coil = line("M150 250L84 226L216 196L84 166L216 136L150 110", INK, 30) + line("M150 250L84 226L216 196L84 166L216 136L150 110", "#E3E9FF", 17)
cap = glossy(6, 50, 288, 70, RED) + "".join(line(f"M{x - 20} 98l20-22l20 22", WHITE, 12) for x in (90, 150, 210))
save("Spring", 300, 300, coil, plank(60, 244, 180, 52, STEEL), cap, pivot=GROUND)

# The fan blows to the right.
vents = "".join(line(f"M46 {y}H90", darker(SKY, 0.35), 10) for y in range(130, 500, 56))
save("Fan", 170, 600, rect(6, 60, 124, 480, gradient(SKY, lighter(SKY), across=True), 46, stroke=INK, stroke_width=9), vents, ball(132, 300, 34, YELLOW), pivot=(0.5, 0.5))
blade = ellipse(40, 150, 28, 136, gradient(WHITE, "#BFEFFF"), stroke=INK, stroke_width=8)
save("Blades", 80, 600, blade, group(blade, y=300), ball(40, 300, 30, RED))
save("Gust", 160, 70, line("M10 56H112a22 22 0 1 0-22-24", WHITE, 11))

for name, colour in (("PortalIn", "#1FB4FF"), ("PortalOut", "#FF8A1F")):
    arms = "".join(group(line("M0 0C50-30 110 10 96 110", WHITE, 15, opacity=0.8), turn=turn) for turn in range(0, 360, 72))
    studs = "".join(star(176 * math.cos(a * math.pi / 4), 176 * math.sin(a * math.pi / 4), 24, YELLOW) for a in range(8))
    disc = circle(0, 0, 176, radial(WHITE, lighter(colour), colour, darker(colour)), stroke=WHITE, stroke_width=18)
    save(name, 410, 410, group(disc, arms, studs, x=205, y=205))

wave = "M-100 40q50-36 100 0t100 0t100 0t100 0"
surface = path(f"{wave}V220H-100Z", gradient("#62E6FF", "#2494F2")) + line(wave, WHITE, 12)
save("Water", 208, 208, group(surface, x=4), circle(60, 120, 9, "#B9F3FF"), circle(150, 160, 6, "#B9F3FF"), trim=False)

GOLD = dict(stroke="#A85A0A", stroke_width=6)
box = plank(24, 150, 232, 124, "#C8622E", 20) + "".join(rect(x, 150, 30, 124, YELLOW, 6, **GOLD) for x in (48, 202))
lid = path("M20 164V130Q20 70 90 70H190Q260 70 260 130V164Z", gradient("#F29A54", "#D06C30"), stroke="#73381B", stroke_width=7)
lid += "".join(rect(x, 72, 30, 92, YELLOW, 10, **GOLD) for x in (48, 202)) + line("M100 92H176", WHITE, 9, opacity=0.5)
lock = rect(114, 136, 52, 62, YELLOW, 16, **GOLD) + circle(140, 160, 9, INK) + rect(136, 160, 8, 22, INK, 4)
coins = "".join(ball(x, y, 27, YELLOW) for x, y in ((112, 112), (164, 108), (68, 144), (116, 146), (166, 144), (212, 144)))
save("Chest", 280, 280, box, lid, lock, pivot=GROUND)
save("ChestOpen", 280, 280, plank(30, 30, 220, 130, "#8A4020", 44), coins, box, pivot=GROUND)

twists = "".join(line(f"M47 {y + 14}L73 {y}", "#B5762E", 6) for y in range(10, 1560, 34))
rope = rect(42, -20, 36, 1600, "#F7CF86", 18, stroke="#8A5420", stroke_width=7) + twists
knots = "".join(ellipse(60, y, 34, 24, "#F2BC62", stroke="#8A5420", stroke_width=7) for y in (1280, 1560))
save("Rope", 120, 1600, rope, knots, pivot=GROUND)
pennant = path("M8 8L230 84L8 160Z", gradient(lighter(RED), RED), stroke=WHITE, stroke_width=12, stroke_linejoin="round")
save("Pennant", 240, 170, pennant, star(80, 86, 42, YELLOW), pivot=(0, 0.5))
save("Daylight", 200, 400, path("M55 0H145L200 400H0Z", gradient(("#FFF9C4", 0.9), ("#FFF3A0", 0.5), ("#FFF3A0", 0))), pivot=(0.5, 1), scale=0.5)

for index, colour in enumerate(GEMS):
    save(f"Crystal{index}", 300, 270, cluster(150, 276, 256, colour), pivot=GROUND)
save("Mushrooms", 200, 130, emoji("mushroom", 76, 72, 130, -8), emoji("mushroom", 150, 98, 80, 14), pivot=GROUND)
save("Sprout", 120, 110, emoji("herb", 60, 62, 116), pivot=GROUND)
save("Pick", 170, 160, emoji("pick", 85, 88, 170), pivot=GROUND)
lamp = rect(34, 170, 82, 100, radial(WHITE, "#FFE36B", ORANGE, radius=0.7), 26, stroke=INK, stroke_width=8)
lamp += path("M26 178Q75 116 124 178Z", RED, stroke=INK, stroke_width=8, stroke_linejoin="round") + rect(38, 262, 74, 18, INK, 8)
save("Lantern", 150, 290, line("M75 0V146", INK, 8, stroke_dasharray="16 12"), lamp, pivot=(0.5, 1))
