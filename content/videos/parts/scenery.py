"""The places where the sample videos happen, drawn on the storyboards' stage."""

import math
import random

from art import (
    INK,
    ORANGE,
    PINK,
    RED,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    YELLOW,
    circle,
    darker,
    ellipse,
    emoji,
    gradient,
    group,
    lighter,
    line,
    path,
    radial,
    rect,
    star,
)

WIDTH, HEIGHT = 1280, 720
PARTY_COLOURS = (RED, YELLOW, TEAL, PINK, SKY, ORANGE)


def rays(x, y, reach, opacity=0.5):
    """A sunburst that fades outwards."""
    corners = [(reach * math.cos(n * math.pi / 12), reach * math.sin(n * math.pi / 12)) for n in range(24)]
    wedges = "".join("M0 0L{:.0f} {:.0f}L{:.0f} {:.0f}Z".format(*a, *b) for a, b in zip(corners[::2], corners[1::2]))
    glow = radial((WHITE, opacity * 1.4), ("#FFF3A0", opacity * 0.6), (WHITE, 0))
    return group(circle(0, 0, reach * 0.8, glow), path(wedges, glow), x=x, y=y)


def _sky(*colours):
    return rect(0, 0, WIDTH, HEIGHT, gradient(*colours))


def _hill(y, swell, top, bottom):
    return path(
        f"M0 {y}C300 {y - swell} 520 {y - swell / 2} 700 {y}S1100 {y + swell / 3} 1280 {y - swell / 2}V720H0Z",
        gradient(top, bottom),
    )


def _props(*props):
    return "".join(emoji(*prop) for prop in props)


def _scattered(count, top, bottom, draw):
    dice = random.Random(count)
    return "".join(draw(dice.randrange(WIDTH), dice.randrange(top, bottom), dice.uniform(0.4, 1)) for _ in range(count))


def _stars():
    return _scattered(
        46, 10, 480, lambda x, y, size: star(x, y, 13 * size, "#FFF3B8", points=4, inner=0.35, opacity=size)
    )


def _clouds():
    return _props(("cloud", 190, 120, 190), ("cloud", 760, 80, 130), ("cloud", 1010, 230, 150))


def _bunting(y):
    def flag(n):
        drop = y + 46 * math.sin(math.pi * (n % 8 + 0.5) / 8)
        return path(f"M{n * 80 + 10} {drop:.0f}h60l-30 56z", PARTY_COLOURS[n % len(PARTY_COLOURS)])

    return line(f"M0 {y}q320 96 640 0q320 96 640 0", WHITE, 5) + "".join(map(flag, range(16)))


def _floor(y, colour):
    boards = "".join(
        line(f"M{x} {y}L{640 + (x - 640) * 1.5} 720", darker(colour, 0.15), 3) for x in range(0, WIDTH, 110)
    )
    return (
        rect(0, y, WIDTH, HEIGHT - y, gradient(lighter(colour, 0.25), colour))
        + boards
        + rect(0, y - 14, WIDTH, 18, darker(colour, 0.2))
    )


def meadow():
    flowers = _scattered(
        30, 560, 710, lambda x, y, size: star(x, y, 13 * size, WHITE, inner=0.7) + circle(x, y, 4 * size, YELLOW)
    )
    return (
        _sky("#5DBBFF", "#D8F4FF", WHITE)
        + _props(("sun", 1150, 100, 170))
        + _clouds()
        + _hill(450, 150, "#A6E887", "#6CCB62")
        + _props(("deciduous-tree", 110, 330, 250), ("house-with-garden", 1140, 380, 190))
        + _hill(530, -70, "#7FDB5A", "#35AE47")
        + flowers
        + _props(("tulip", 60, 640, 110), ("sunflower", 1220, 630, 130))
    )


def beach():
    waves = _scattered(
        14, 380, 480, lambda x, y, size: line(f"M{x} {y}q15 14 30 0q15 14 30 0", WHITE, 5, opacity=size * 0.7)
    )
    return (
        _sky("#58B8FF", "#E6F9FF", WHITE)
        + _props(("sun", 1130, 110, 170))
        + _clouds()
        + rect(0, 350, WIDTH, 260, gradient("#55E0EA", SKY))
        + waves
        + _hill(512, 50, WHITE, WHITE)
        + _hill(526, 50, "#FFEDB5", "#FFC96B")
        + _props(("palm-tree", 100, 380, 340), ("umbrella-on-ground", 1180, 500, 220), ("spiral-shell", 70, 660, 70))
    )


def sea():
    beams = "".join(
        path(f"M{x} 0h90l-160 620h-190z", gradient((WHITE, 0.25), (WHITE, 0))) for x in (300, 660, 1020, 1340)
    )
    bubbles = _scattered(
        26,
        20,
        520,
        lambda x, y, size: circle(
            x, y, 20 * size, WHITE, fill_opacity=0.15, stroke=WHITE, stroke_opacity=0.5, stroke_width=3
        ),
    )
    weeds = "".join(
        line(f"M{x} 600q-36 -50 0 -100t0 -100t0 -{x % 70 + 30}", "#2FD19A", 22) for x in (50, 120, 1170, 1240)
    )
    return (
        _sky("#3FD9F0", "#1E86E8", "#2A4FC9")
        + beams
        + bubbles
        + _hill(500, 120, "#2A6FDB", "#2546B8")
        + weeds
        + _hill(570, -50, "#FFE6A8", "#E9B565")
        + _props(("coral", 130, 570, 190), ("coral", 1160, 580, 150, 0, True))
    )


def space():
    craters = _scattered(
        9, 590, 710, lambda x, y, size: ellipse(x, y, 64 * size, 17 * size, gradient("#7F62D6", "#B7A2F5"))
    )
    glow = ellipse(760, 330, 620, 300, radial((PINK, 0.4), (PINK, 0)))
    return (
        _sky("#1D1160", INK, "#9A4BE8")
        + glow
        + _stars()
        + _props(("ringed-planet", 1140, 130, 210), ("globe-showing-americas", 120, 130, 140))
        + _hill(545, 70, "#DCD0FF", "#9B82EA")
        + craters
    )


def night():
    fireflies = _scattered(
        18, 380, 690, lambda x, y, size: circle(x, y, 20 * size, radial("#FFF9B0", (YELLOW, 0.3), (YELLOW, 0)))
    )
    return (
        _sky("#201772", "#6A3BD8", "#FF9ACB")
        + _stars()
        + _props(("crescent-moon", 1140, 110, 160))
        + _hill(460, 140, "#4B44B8", "#2C3592")
        + _props(("evergreen-tree", 90, 360, 280), ("evergreen-tree", 1200, 410, 230))
        + _hill(545, -60, "#2FA592", "#1B6478")
        + _props(("mushroom", 70, 640, 100), ("mushroom", 1210, 650, 80))
        + fireflies
    )


def snow():
    flakes = _scattered(60, 0, 560, lambda x, y, size: circle(x, y, 8 * size, WHITE, opacity=size))
    peaks = "".join(
        path(f"M{x - 300} 540L{x - 30} {y}q30 -30 60 0L{x + 300} 540Z", gradient(WHITE, "#A9C6FA", "#8FAEF2"))
        for x, y in ((260, 230), (1020, 200), (640, 300))
    )
    return (
        _sky("#6AA9FA", "#E3D9FF", WHITE)
        + peaks
        + _hill(520, 70, WHITE, "#C7E2FF")
        + _props(("evergreen-tree", 80, 430, 240), ("evergreen-tree", 1200, 450, 210))
        + flakes
    )


def candy():
    def sprinkle(x, y, size):
        return group(rect(0, 0, 26, 9, PARTY_COLOURS[x % len(PARTY_COLOURS)], 5), x=x, y=y, turn=size * 600)

    return (
        _sky("#B69BFF", "#FFD3EE", WHITE)
        + _clouds()
        + _hill(440, 160, "#B9F5E0", "#6FDCC0")
        + _props(("lollipop", 110, 340, 270, 20), ("soft-ice-cream", 1180, 370, 270))
        + _hill(518, -70, WHITE, WHITE)
        + _hill(536, -70, "#FFB3DC", PINK)
        + _scattered(40, 590, 710, sprinkle)
    )


def jungle():
    canopy = "".join(circle(x, -20 + x % 50, 110, gradient("#167A46", "#35B558")) for x in range(0, WIDTH + 100, 130))
    vines = "".join(line(f"M{x} 60q30 60 0 110t0 {x % 90 + 40}", "#2A9C4C", 9) for x in (250, 330, 980, 1060))
    return (
        _sky("#6FDDB0", "#F3FFC4", WHITE)
        + _props(("volcano", 900, 370, 300))
        + _hill(460, 130, "#62CF7C", "#2FA05C")
        + vines
        + canopy
        + _props(("palm-tree", 90, 370, 360), ("palm-tree", 1200, 390, 320, 0, True))
        + _hill(545, -50, "#9BDD52", "#3FA53F")
        + _props(("hibiscus", 60, 650, 100), ("herb", 1220, 640, 130))
    )


def room():
    stripes = "".join(rect(x, 0, 56, 520, WHITE, opacity=0.3) for x in range(20, WIDTH, 112))
    window = rect(60, 170, 230, 230, gradient("#6CC4FF", "#DFF6FF"), 26, stroke=WHITE, stroke_width=16) + emoji(
        "sun-behind-cloud", 175, 280, 150
    )
    shelf = rect(990, 300, 260, 18, "#C9803F", 9) + _props(("books", 1050, 255, 100), ("potted-plant", 1180, 245, 120))
    rug = ellipse(640, 625, 500, 72, TEAL) + ellipse(
        640, 625, 440, 54, "none", stroke=WHITE, stroke_width=7, stroke_dasharray="22 16"
    )
    return _sky("#FFD98A", "#FFB98F") + stripes + window + shelf + _bunting(8) + _floor(520, "#E8A562") + rug


def stage():
    beams = "".join(
        path(f"M{x} -20L{aim - 190} 620H{aim + 190}Z", gradient((colour, 0.7), (colour, 0.05)))
        for x, aim, colour in ((240, 420, TEAL), (640, 640, YELLOW), (1040, 860, PINK))
    )
    curtain = path(
        "M0 0H190Q170 280 60 400Q110 480 104 560H0Z", gradient(*[RED, darker(RED, 0.25)] * 3, RED, across=True)
    ) + line("M0 404H62", YELLOW, 16)
    bulbs = "".join(circle(x, 540, 22, radial(WHITE, (YELLOW, 0.8), (YELLOW, 0))) for x in range(40, WIDTH, 80))
    valance = "".join(
        ellipse(x, 0, 88, 56, gradient(darker(RED), RED), stroke=YELLOW, stroke_width=6) for x in range(80, WIDTH, 160)
    )
    return (
        _sky("#2C1580", VIOLET)
        + _stars()
        + _floor(545, "#B565E8")
        + beams
        + bulbs
        + curtain
        + group(curtain, x=WIDTH, flip=True)
        + valance
    )


PLACES = {place.__name__: place for place in (meadow, beach, sea, space, night, snow, candy, jungle, room, stage)}
