"""Each region's river bank and trunk, and the water that the run tints. Banks and streaks repeat every screen."""

import math
import random

from art import (
    INK, WHITE, circle, darker, define, ellipse, emoji, gradient, group, lighter, line, path, rect, shadow, svg, tag,
)
from kelvaro import emit
from slime_art import blob, bush, stone

PERIOD = 1500
BANK_WIDTH, SHORE = 1200, 1050
# Nearest the water first: a tablet shows only the first column.
SPOTS = [(850, 150, 210), (830, 520, 170), (860, 900, 220), (820, 1260, 180), (560, 330, 300), (540, 760, 240),
         (570, 1130, 300), (530, 1480, 200), (230, 120, 280), (200, 560, 320), (240, 960, 240), (190, 1300, 300)]


def shore(inset):
    points = [
        f"{SHORE - inset + 16 * math.sin(y * math.tau * 3 / PERIOD) + 9 * math.sin(y * math.tau * 7 / PERIOD):.1f} {y}"
        for y in range(-20, PERIOD + 21, 10)
    ]
    return f"M-10 -20L{'L'.join(points)}L-10 {PERIOD + 20}Z"


def repeated(markup):
    return "".join(group(markup, y=shift) for shift in (-PERIOD, 0, PERIOD))


def bank(ground, cliff, pebbles, shrub, specks, props):
    depth = rect(SHORE - 30, 0, 180, PERIOD, gradient((INK, 0.34), (INK, 0.12), (INK, 0), across=True))
    land = path(shore(-26), WHITE, opacity=0.75) + path(shore(-8), darker(cliff, 0.2)) + path(shore(8), cliff)
    land += path(shore(44), darker(ground, 0.16)) + path(shore(58), gradient(darker(ground, 0.1), ground, across=True))
    things = ""
    for _ in range(14):
        patch = blob(random.uniform(0, 800), random.uniform(0, PERIOD), random.uniform(70, 140), 4, 0.08, 1, 0.55)
        things += path(patch, lighter(ground, 0.25), opacity=0.5)
    for _ in range(70):
        speck = rect(-11, -4, 22, 8, random.choice(specks), 4)
        things += group(speck, x=random.uniform(0, 940), y=random.uniform(0, PERIOD), turn=random.uniform(0, 180))
    for index, y in enumerate(range(60, PERIOD, 250)):
        colour = pebbles[index % len(pebbles)]
        things += stone(SHORE - 34, y, 52, colour) + stone(SHORE - 20, y + 62, 32, colour)
    for (x, y, size), prop in zip(SPOTS, props):
        things += shadow(x, y + size * 0.44, size * 0.55, size * 0.15)
        things += bush(x - size * 0.42, y + size * 0.3, size * 0.24, shrub) + emoji(prop, x, y, size)
    return svg(BANK_WIDTH, PERIOD, depth, land, repeated(things), trim=False)


TRUNK_WIDTH, TRUNK_HEIGHT, TRUNK_END = 660, 170, 130


def trunk(colour, pattern, trimming=""):
    """The middle stretches, so its pattern is drawn to suit any length."""
    body = dict(x=14, y=28, width=TRUNK_WIDTH - 28, height=108, rx=54)
    wake = rect(0, 30, TRUNK_WIDTH, 130, WHITE, 65, opacity=0.55)
    wood = tag("rect", **body, fill=gradient(lighter(colour, 0.25), colour, darker(colour, 0.25)))
    inside = tag("g", pattern, rect(0, 112, TRUNK_WIDTH, 30, INK, opacity=0.18), clip_path=define("clipPath", tag("rect", **body)))
    edge = tag("rect", **body, fill="none", stroke=darker(colour, 0.55), stroke_width=8)
    shine = rect(60, 42, TRUNK_WIDTH - 120, 14, WHITE, 7, opacity=0.4)
    return svg(TRUNK_WIDTH, TRUNK_HEIGHT, wake, wood, inside, edge, shine, trimming, border=(TRUNK_END, 0, TRUNK_END, 0))


def both_ends(markup):
    return markup + group(markup, x=TRUNK_WIDTH, flip=True)


bark = "".join(line(steps, "#74401C", 6, opacity=0.7) for steps in ("M130 72H300", "M350 68H520", "M190 98H420", "M460 102H550"))
rings = ellipse(52, 82, 36, 52, "#F6CF8E", stroke="#74401C", stroke_width=6)
rings += "".join(ellipse(52, 82, 9 * k, 14 * k, "none", stroke="#CE9350", stroke_width=5) for k in (1, 2.3))
leaves = path("M100 34Q78 2 112 2Q124 22 100 34Z", "#58CB45") + path("M100 34Q108 12 128 16Q124 38 100 34Z", "#2FAE3C")
emit("ForestTrunk.svg", trunk("#B06A30", bark, both_ends(rings + leaves)))

stripes = "".join(path(f"M{x} 140L{x + 44} 20H{x + 84}L{x + 40} 140Z", WHITE, opacity=0.95) for x in range(-30, TRUNK_WIDTH, 84))
emit("CandyTrunk.svg", trunk("#F0304F", stripes))

facets = "".join(path(f"M{x} 140L{x + 50} 20L{x + 110} 140Z", WHITE, opacity=0.3) for x in range(0, TRUNK_WIDTH, 130))
snow = path("M30 56Q36 18 80 20H580Q624 18 630 56Q600 76 570 56T490 58T400 56T310 60T220 56T130 58T30 56Z", WHITE)
icicles = both_ends(path("M70 134L84 168L98 134ZM100 134L110 156L120 134Z", "#D5F6FF"))
emit("IceTrunk.svg", trunk("#5FD6F5", facets, snow + icicles))

emit("ForestBank.svg", bank("#6CD24F", "#B9803F", ["#A7A2C4", "#C4BFD9"], "#2FAE3C", ["#3FAF42", "#3FAF42", "#FFF3A0"],
     "mushroom hibiscus palm-tree sunflower deciduous-tree parrot palm-tree tulip deciduous-tree palm-tree turtle deciduous-tree".split()))
emit("CandyBank.svg", bank("#FFE7B0", "#8A4B2A", ["#6FDDB0", "#FFD23F", "#A98BFF"], "#FF9ED2", ["#FF7AC0", "#57B7FF", "#6FDDB0"],
     "lollipop strawberry cupcake candy soft-ice-cream doughnut lollipop cherries shortcake cupcake cookie lollipop".split()))
emit("IceBank.svg", bank("#EAF4FF", "#7FB8F0", ["#9FE6FF", "#C9B8FF"], "#CFE4FF", ["#BFD9FA", WHITE],
     "evergreen-tree gem-stone snowman-without-snow penguin evergreen-tree ice evergreen-tree snowflake evergreen-tree snowman-without-snow seal evergreen-tree".split()))

streaks = ""
for column in range(26):
    x, width = 30 + column * 53 + random.uniform(-12, 12), random.choice([10, 14, 22, 36])
    y, length = random.uniform(0, PERIOD), random.uniform(260, 700)
    streaks += rect(x, y, width, length, gradient((WHITE, 0), (WHITE, 0.75)), width)
    streaks += circle(x + width / 2, y + length + 26, width / 2, WHITE, opacity=0.7)
bands = "".join(rect(x, 0, width, 2 * PERIOD, gradient((WHITE, 0), (WHITE, 0.24), (WHITE, 0), across=True)) for x, width in [(130, 300), (480, 480), (1010, 260)])
emit("Streaks.svg", svg(1400, 2 * PERIOD, bands, repeated(streaks), scale=0.5, trim=False))

foam = ""
for y, margin, opacity in [(105, 150, 0.45), (160, 100, 1)]:
    places = range(margin, 1561 - margin, 90)
    puffs = "".join(circle(x, y + random.uniform(-14, 14), random.uniform(60, 84), WHITE) for x in places)
    foam += tag("g", puffs, rect(margin - 90, y, 1740 - 2 * margin, 300, WHITE, 90), opacity=opacity)
emit("Foam.svg", svg(1560, 220, foam, scale=0.8))
