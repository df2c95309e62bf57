"""The islands with buildings: the boutique, the toy city, the cake castle and the shared world's town."""

import math
import random

from art import *

from .pieces import *
from .stage import planted, standing


def _awning(x, y, width, colour, stripes=7):
    step = width / stripes
    parts = [rect(x - width / 2 + 14, y + 40, width - 28, 46, INK, 20, opacity=0.15)]
    for index in range(stripes):
        left, fill = x - width / 2 + index * step, WHITE if index % 2 else colour
        top = x + (left - x) * 0.86
        parts.append(path(f"M{top} {y}h{step * 0.86}L{left + step} {y + 48}h{-step}Z", lighter(fill, 0.2)))
        parts.append(path(f"M{left} {y + 47}h{step}a{step / 2} {step / 2} 0 0 1 {-step} 0Z", darker(fill, 0.06)))
    return "".join(parts)


def _lane(steps, width=70):
    return line(steps, "#E9BE74", width + 12) + line(steps, "#FFEDBD", width)


def happiness(island):
    island.still(ground(seed=1), _lane("M0 0Q-30 70 10 130"), flowers((-330, 110), (-150, 135), (140, 140), (400, 85), (-470, 20), (250, 130)))
    bands = (path(f"M{-radius} -130A{radius} {radius * 1.06} 0 0 1 {radius} -130", "none", stroke=colour, stroke_width=29) for colour, radius in zip(RAINBOW, range(460, 0, -28)))
    island.still(*bands, *(group(cloud(), x=side * 400, y=-90, scale=0.66, flip=side > 0) for side in (-1, 1)))
    island.still(
        shadow(0, 0, 300, 60),
        rect(-200, -290, 400, 296, rounded("#FFD9EC"), 22),
        soft("M-226 -284Q-190 -330 -160 -404H160Q190 -330 226 -284Z", lit("#9566F5"), 28),
        *(line(f"M{-half} {y}" + f"q{half / 7} 26 {half / 3.5} 0" * 7, "#C3A5FF", 6) for half, y in ((168, -372), (198, -326))),
        circle(0, -392, 92, lit(YELLOW), stroke=WHITE, stroke_width=12),
        emoji("t-shirt", 0, -408, 140),
        arch(0, 6, 104, 168, lit("#F5559F"), stroke=WHITE, stroke_width=10),
        emoji("yellow-heart", 0, -104, 50),
        *(rect(side * 128 - 52, -170, 104, 126, GLASS, 16, stroke=WHITE, stroke_width=9) for side in (-1, 1)),
        emoji("crown", -128, -102, 84),
        emoji("running-shoe", 128, -102, 84),
        _awning(0, -266, 460, "#F5559F", 9),
        bush(-215, 18, 46, berries=PINK),
        bush(215, 18, 46, berries=YELLOW),
    )
    island.still(line("M-510 10V-170M-290 50V-140", WOOD, 14), line("M-510 -160Q-400 -108 -290 -130", WHITE, 6))
    island.add(emoji("dress", 0, 56, 130), -455, -140, sway=7, period=2.4)
    island.add(emoji("shorts", 0, 40, 104), -350, -126, sway=8, period=2.1)
    balloons = [line(f"M0 0Q{x * 0.2} {y * 0.5} {x} {y}", WHITE, 4) + ball(x, y, 50, colour) for x, y, colour in ((-46, -270, SKY), (50, -290, RED), (4, -350, YELLOW))]
    island.add("".join(balloons), 500, 10, sway=6, period=3.6)
    island.plant("sunflower", 480, 50, 140, sway=6)
    island.plant("tulip", -420, 100, 100, sway=8)
    island.add(character("quenlo", 250, "cheer"), -215, 125, pulse=0.025, period=1.3)
    island.add(character("zia", 250), 300, 110, sway=3, period=1.6)
    island.add(emoji("butterfly", 0, 0, 76, turn=-25), -330, -470, reach=(130, -50), bob=16, pulse=0.12, period=0.9)


def _block(x, y, size, colour, letter):
    return (
        rect(x - size / 2, y - size - 16, size, 40, lighter(colour, 0.5), 16)
        + rect(x - size / 2, y - size, size, size, lit(colour), 16)
        + rect(x - size * 0.36, y - size * 0.86, size * 0.72, size * 0.72, WHITE, 12, opacity=0.9)
        + text(letter, x, y - size / 2, size * 0.62, colour, weight=700)
    )


def _ferris_wheel(island, x, y):
    radius, seats, speed = 215, 8, 12
    places = [(radius * math.sin(math.tau * seat / seats), radius * math.cos(math.tau * seat / seats)) for seat in range(seats)]
    wheel = [line(f"M0 0L{dx:.0f} {dy:.0f}", WHITE, 10) for dx, dy in places]
    wheel += [circle(0, 0, radius, "none", stroke="#F5559F", stroke_width=20), circle(0, 0, 125, "none", stroke=YELLOW, stroke_width=13)]
    wheel += [circle(radius * math.sin(math.tau * bulb / 24), radius * math.cos(math.tau * bulb / 24), 6, WHITE) for bulb in range(24)]

    def cabin(colour):
        return line("M-30 20V50M30 20V50", WHITE, 7) + path("M-44 24Q0 -30 44 24Z", lit(colour)) + path("M-44 46h88q0 44 -44 44t-44 -44Z", lit(colour))

    colours = (RED, SKY, ORANGE, VIOLET)
    cabins = [island.prop(cabin(colours[seat % 4]), *place, spin=-speed) for seat, place in enumerate(places)]
    island.add("".join(wheel), x, y, spin=speed, kind="ferrisWheel", children=cabins)
    legs = f"M{x - 120} {y + 345}L{x} {y}L{x + 120} {y + 345}"
    island.still(shadow(x, y + 360, 220), line(legs, darker(VIOLET, 0.1), 28), line(legs, lighter(VIOLET), 14), glossy(x - 165, y + 325, 330, 36, SKY, lip=8), ball(x, y, 44, YELLOW), star(x, y, 26, WHITE))


def toy_city(island):
    track = "M-400 92Q0 150 400 92"
    island.still(ground("#8FDC4A", "#F5655F", seed=4, tufts=False), path(track, "none", stroke=WOOD, stroke_width=50, stroke_dasharray="16 18"), *(group(line(track, WHITE, 7), y=dy) for dy in (-14, 14)))
    _ferris_wheel(island, 0, -410)
    island.still(
        shadow(-350, -30, 190),
        _block(-410, -30, 124, RED, "A"),
        _block(-282, -26, 124, GREEN, "B"),
        _block(-346, -164, 124, ORANGE, "C"),
        soft("M-416 -306L-346 -396L-276 -306Z", lit(VIOLET), 18),
    )
    island.add(flag(YELLOW), -346, -398, sway=6, period=1.5)
    slide = "M0 -190C70 -190 70 -10 190 -8"
    tower = line("M-80 0V-270M0 0V-270", YELLOW, 16) + line("M-80 -40H0M-80 -90H0M-80 -140H0M-80 -190H0", WHITE, 12) + cone(-40, -265, 140, 90, RED)
    island.add(shadow(40, 4, 170) + tower + line(slide, darker(GREEN, 0.05), 40) + group(line(slide, "#8BEA6B", 20), y=-8), 340, -30, kind="slide")
    island.plant("teddy-bear", -470, 60, 170, sway=5, period=2)
    island.add(ball(0, -42, 42, RED) + star(0, -42, 24, WHITE), 470, 40, bob=20, period=0.9)
    wagons = (
        rect(x, -66, 96, 50, lit(colour), 12) + emoji(load, x + 48, -92, 76) + "".join(circle(x + dx, -12, 16, INK, stroke=WHITE, stroke_width=6) for dx in (22, 74))
        for x, colour, load in ((-20, YELLOW, "puzzle-piece"), (90, VIOLET, "artist-palette"))
    )
    island.add(line("M-60 -30H100", INK, 7) + standing("locomotive", -100, 4, 150) + "".join(wagons), 0, 118, reach=(210, 0), round=10, bob=2, period=0.4)


def _tier(y, width, height, sponge, icing, seed):
    chance = random.Random(seed)
    top, drips = y - height, round(width / 42)
    parts = [drum(0, y, width, height, rounded(sponge))]
    for index in range(drips):
        x = (index + 0.5) / drips * width - width / 2
        sag = width * 0.11 * math.sqrt(1 - (2 * x / width) ** 2)
        parts.append(rect(x - width / drips / 2 - 1, top - 8, width / drips + 2, sag + chance.uniform(32, 62), darker(icing, 0.04), 22))
        parts.append(ball(x, y + sag - 4, 15, RAINBOW[index % 6]))
    return "".join(parts) + ellipse(0, top, width / 2 + 4, width * 0.11, lighter(icing, 0.4))


def _swirl(radius, colours):
    blade = f"M0 0A{radius * 0.55} {radius * 0.55} 0 0 1 {radius} 0A{radius} {radius} 0 0 1 {radius * 0.7071} {radius * 0.7071}A{radius * 0.55} {radius * 0.55} 0 0 0 0 0Z"
    blades = (group(path(blade, colours[index % len(colours)]), turn=index * 45) for index in range(8))
    return circle(0, 0, radius + 6, WHITE) + "".join(blades) + circle(0, 0, radius, radial((WHITE, 0.3), (WHITE, 0), (INK, 0.12)))


def candy(island):
    chance = random.Random(3)
    sprinkles = (group(rect(-12, -4, 24, 8, RAINBOW[index % 6], 4), x=chance.uniform(-420, 420), y=chance.uniform(20, 110), turn=chance.uniform(-50, 50)) for index in range(36))
    island.still(ground("#FF9FD0", "#8E4F2E", "#FFEFD0", seed=7, drip=26, tufts=False), *sprinkles)
    for x, y, radius, colours, spin in ((-410, -330, 104, (RED, WHITE, YELLOW, WHITE), 25), (-510, -170, 66, (TEAL, WHITE), -35)):
        island.add(shadow(0, -y - 10, 50) + line(f"M0 0V{-y - 14}", WHITE, 17), x, y)
        island.add(_swirl(radius, colours), x, y, spin=spin)

    def turret(x):
        stripes = "".join(line(f"M{x - 60} {y}l120 -46", RED, 22) for y in range(-300, 20, 58))
        outline = f"M{x - 48} -330v290a48 14 0 0 0 96 0v-290Z"
        return path(outline, WHITE) + clipped(outline, stripes) + path(outline, gradient((INK, 0.05), (WHITE, 0.2), (INK, 0.25), across=True)) + cone(x, -330, 136, 140, "#4FD6C8") + ball(x, -480, 17, YELLOW)

    island.still(
        shadow(0, 20, 340, 80),
        turret(-240),
        turret(240),
        _tier(-10, 450, 170, "#FFD98A", "#FFF6FA", 1),
        _tier(-186, 320, 140, "#B98BFA", "#FF8AC6", 2),
        _tier(-330, 200, 120, "#FFD98A", "#FFF6FA", 3),
        arch(0, 46, 104, 140, lit("#7B3F22"), stroke=WHITE, stroke_width=10),
        line("M0 40V-88M-46 -40H46M-46 0H46", "#5C2C16", 5),
        *(window(x, -22, 50, 66, PINK) for x in (-140, 140)),
    )
    island.add(standing("strawberry", 0, 0, 160), 0, -440, sway=5, pulse=0.03, period=2)
    island.plant("soft-ice-cream", 430, -10, 330, sway=2.5)
    island.plant("cupcake", -350, 100, 170, pulse=0.04, period=1.7)
    island.plant("doughnut", 340, 112, 150, sway=7, period=2.2)
    island.still(planted("candy", -190, 140, 96), planted("cherries", 190, 146, 90))
    island.effect("sparkles", 0, -300)


def town(island):
    island.still(ground(seed=11), ellipse(0, 66, 250, 76, "#E9BE74"), ellipse(0, 62, 238, 68, "#FFEDBD"), flowers((-340, 110), (330, 115), (420, 70)))

    def tower(x, height):
        return drum(x, -90, 104, height, rounded("#EFE6FF")) + window(x, -height - 6, 36, 56, "#B9A0F5") + cone(x, -90 - height, 140, 130, VIOLET)

    beacon = "M-485 -20L-452 -370H-368L-335 -20Q-410 4 -485 -20Z"
    island.still(
        shadow(0, -80, 260),
        tower(0, 370),
        rect(-140, -310, 280, 230, lit("#DDD0FA")),
        *(rect(x, -336, 34, 40, "#E9E0FF", 7) for x in range(-92, 90, 50)),
        tower(-145, 250),
        tower(145, 250),
        arch(0, -80, 100, 140, lit(INK), stroke=WHITE, stroke_width=10),
        star(0, -266, 30, YELLOW),
        shadow(-410, -10, 130),
        path(beacon, rounded("#F7F2FF")),
        clipped(beacon, *(rect(-490, y, 160, 62, rounded(RED)) for y in (-320, -196, -72))),
        rect(-446, -446, 72, 76, radial(WHITE, YELLOW), 8, stroke=INK, stroke_width=7),
        rect(-470, -382, 120, 22, lit(INK), 11),
        cone(-410, -446, 110, 70, RED),
        planted("deciduous-tree", 470, -40, 240),
        house(-265, 30, 150, 116, "#FFE08A", SKY),
        house(310, 30, 180, 140, "#FFC9E3", RED),
        bush(-470, 50, 44, berries=PINK),
    )
    island.add(circle(0, 0, 130, radial((WHITE, 0.9), (YELLOW, 0.45), (YELLOW, 0))), -410, -412, pulse=0.3, period=2)
    island.add(flag(ORANGE), 0, -588, sway=7, period=1.4)
    island.plant("fountain", 0, 84, 170, pulse=0.03, period=1.1)
    envelope = "M0 -110C110 -110 110 10 30 70H-30C-110 10 -110 -110 0 -110Z"
    gores = clipped(envelope, ellipse(0, -20, 58, 110, YELLOW), ellipse(0, -20, 22, 110, RED))
    island.add(line("M-26 68L-16 104M26 68L16 104", WOOD, 5) + path(envelope, rounded(RED)) + gores + rect(-24, 98, 48, 36, lit(WOOD), 9), 370, -490, bob=20, sway=3, period=4.5)
    island.add(character("azul", 160), -160, 130, bob=6, period=0.9)
    island.add(character("rosa", 160, "cheer"), 170, 130, bob=6, period=1.1)
