"""The props of the 3D test plaza, each drawn at the origin (or where a group puts it), built to the avatar's size.

A prop stands on z = 0 and faces -y. The plaza's sources each make one; the dense plaza makes many at once.
"""

import math
import random

from shapes import (CREAM, GREEN, ICE, INK, LAVENDER, LEAF, LIME, MINT, ORANGE, PEACH, PINK, RED, SKY, VIOLET,
                    WHITE, YELLOW, GRASS, ball, capsule, cylinder, disc, extrude, group, lathe, material, piece, rbox,
                    torus, tube)


def star_outline(outer, inner, points=5):
    return [((outer if k % 2 == 0 else inner) * math.sin(k * math.pi / points),
             (outer if k % 2 == 0 else inner) * math.cos(k * math.pi / points)) for k in range(2 * points)]


def floor(radius=26.0, grass=60.0, tiles=28):
    """The round plaza: cream paving with a white curb and a pink ring, pastel stepping tiles, on a lawn."""
    cylinder(grass, 0.4, (0, 0, -0.6), material(GRASS, 0.8), segments=64, bevel=0.1, bottom=False)
    cylinder(radius + 1.0, 0.45, (0, 0, -0.5), WHITE, segments=80, bevel=0.2, bottom=False)
    cylinder(radius, 0.5, (0, 0, -0.5), material(CREAM, 0.6), segments=80, bevel=0.05, bottom=False)
    disc(9.0, (0, 0, 0), material(PINK, 0.6), segments=64, height=0.04)
    for i in range(tiles):
        a = 2 * math.pi * i / tiles
        disc(1.2, (18.5 * math.cos(a), 18.5 * math.sin(a), 0), material([LAVENDER, MINT, PEACH, ICE][i % 4], 0.55),
             segments=18, height=0.06)


def ramp(length=10.0, height=3.0, width=6.0):
    """A ramp rising along +x from the ground to `height`, with white kerbs on both sides."""
    slope = [(0, 0), (length, 0), (length, height), (length - 0.2, height)]
    extrude(slope, width, (0, 0, 0), material(LAVENDER, 0.55), bevel=0.15)
    for side in (-1, 1):
        extrude([(0, 0), (length, 0), (length, height + 0.4), (length - 0.4, height + 0.4)], 0.5,
                (0, side * (width / 2 + 0.25), 0), WHITE, bevel=0.12)
    for i in range(4):
        x = 1.5 + i * 2.2
        disc(0.45, (x, 0, x * height / length + 0.03), material([YELLOW, MINT, PEACH, SKY][i], 0.5), segments=20,
             turn=(0, -math.degrees(math.atan2(height, length)), 0))


def steps(count=4, rise=0.5, tread=2.0, width=7.0):
    """A flight climbing along +x, each step a rounded slab of its own colour."""
    colours = [PEACH, MINT, ICE, LAVENDER, PINK]
    for i in range(count):
        # Each step is a slab on the one below, so that no two faces lie in one plane.
        rbox((tread * (count - i), width - 0.2 * i, rise), (tread * (count + i) / 2, 0, rise * (i + 0.5)),
             material(colours[i % 5], 0.55), bevel=0.12)
    for side in (-1, 1):
        posts = [(tread * (i + 0.5), side * (width / 2 - 0.3), rise * (i + 1) + 2.0) for i in range(count)]
        for x, y, z in posts:
            cylinder(0.12, 2.0, (x, y, z - 2.0), INK, segments=8)
        tube(posts, 0.16, ORANGE, sides=10)


def platform(size=6.0, depth=0.8):
    """The moving platform: a rounded sky-blue slab whose top is at the origin, with a yellow rim of studs."""
    rbox((size, size, depth), (0, 0, -depth / 2), material(SKY, 0.45), bevel=0.3)
    rbox((size - 1.0, size - 1.0, 0.1), (0, 0, 0.0), material(ICE, 0.5), bevel=0.05)
    for i in range(12):
        a = 2 * math.pi * i / 12
        ball(0.22, (0.5 * (size - 0.6) * max(-1, min(1, 1.42 * math.cos(a))),
                    0.5 * (size - 0.6) * max(-1, min(1, 1.42 * math.sin(a))), -depth / 2), YELLOW, segments=12)
    for k in (-1, 1):
        extrude([(k * 0.9, 0.0), (k * 0.3, 0.6), (k * 0.3, -0.6)], 0.1, (0, 0, 0.08), WHITE, turn=(90, 0, 0))


def door(width=4.0, height=6.5):
    """A trigger door: a violet arch with a glowing frame and a red door that swings on its left hinge (the piece
    "Panel", whose origin is the hinge)."""
    post = 0.9
    for side in (-1, 1):
        rbox((post, 1.4, height), (side * (width / 2 + post / 2), 0, height / 2), material(VIOLET, 0.45), bevel=0.35,
             segments=2)
        ball(0.55, (side * (width / 2 + post / 2), 0, height + 0.3), YELLOW, segments=12)
    rbox((width + 2 * post + 0.4, 1.6, 1.0), (0, 0, height + 0.1), material(INK, 0.45), bevel=0.4, segments=2)
    extrude(star_outline(0.7, 0.3), 0.25, (0, -0.85, height + 0.1), YELLOW)
    outline = [(-width / 2, -0.75, 0.1), (-width / 2, -0.75, height - 0.2), (width / 2, -0.75, height - 0.2),
               (width / 2, -0.75, 0.1)]
    tube(outline, 0.12, material("FFE66B", 0.3, glow=3.0), sides=6)
    with piece("Panel", at=(-width / 2 + 0.1, 0, 0)):
        rbox((width - 0.3, 0.4, height - 0.4), (0, 0, (height - 0.4) / 2), material(RED, 0.5), bevel=0.18)
        for z in (1.6, 4.2):
            rbox((width - 1.2, 0.2, 1.6), (0, -0.22, z), material("D8324B", 0.5), bevel=0.15)
        ball(0.25, (width / 2 - 0.7, -0.35, 2.9), YELLOW, segments=12)
    rbox((width + 2 * post, 2.0, 0.2), (0, 0, 0.05), material(CREAM, 0.5), bevel=0.08)


def bench(length=4.6):
    """An orange bench with ink legs; the seat's top is at 0.8, its front edge at y = -0.75."""
    slats = material(ORANGE, 0.45)
    for i in range(3):
        rbox((length, 0.46, 0.2), (0, -0.52 + i * 0.52, 0.7), slats, bevel=0.08)
    for i in range(2):
        rbox((length, 0.22, 0.42), (0, 0.72, 1.2 + i * 0.55), slats, bevel=0.1, turn=(-10, 0, 0))
    for side in (-1, 1):
        rbox((0.26, 1.5, 0.62), (side * (length / 2 - 0.45), 0, 0.31), INK, bevel=0.1)
        rbox((0.26, 0.3, 1.4), (side * (length / 2 - 0.45), 0.78, 1.25), INK, bevel=0.1)
        rbox((0.3, 1.3, 0.2), (side * (length / 2 - 0.45), 0.05, 1.1), INK, bevel=0.08)


def chest():
    """A toy chest to tap: red with yellow bands and a star; the lid is the piece "Lid", turning on its back edge."""
    body, band = material(RED, 0.45), material(YELLOW, 0.4)
    rbox((2.6, 1.7, 1.3), (0, 0, 0.65), body, bevel=0.25)
    for x in (-0.85, 0.85):
        rbox((0.3, 1.82, 1.36), (x, 0, 0.66), band, bevel=0.1)
    extrude(star_outline(0.36, 0.15), 0.14, (0, -0.87, 0.72), band)
    with piece("Lid", at=(0, 0.85, 1.3)):
        lathe([(0.0, -1.3), (0.85, -1.3), (0.9, -0.2), (0.9, 0.2), (0.85, 1.3), (0.0, 1.3)], (0, 0, 1.3), body,
              segments=24, turn=(0, 90, 0), scale=(1.0, 1.0, 1.0), smooth=1)
        for x in (-0.85, 0.85):
            torus(0.86, 0.08, (x, 0, 1.3), band, turn=(0, 90, 0), segments=28, sides=6)
        rbox((0.5, 0.2, 0.5), (0, -0.9, 1.35), band, bevel=0.1)
    ball(0.14, (0, -0.98, 1.25), INK, segments=10)


def tree(size=1.0, leaves=LEAF, swirl=WHITE):
    """A lollipop tree: a striped stick under a round green canopy with a swirl on each side."""
    s = size
    cylinder(0.26 * s, 4.6 * s, (0, 0, 0), material(CREAM, 0.5), segments=10, bottom=False)
    for i in range(4):
        torus(0.27 * s, 0.06 * s, (0, 0, (1.0 + 0.95 * i) * s), RED, segments=10, sides=4)
    centre = (0, 0, 5.6 * s)
    radius = 1.9 * s
    ball(radius, centre, material(leaves, 0.5), segments=18)
    for face in (-1, 1):
        points = []
        for k in range(22):
            t = k / 21
            rho = 0.82 * radius * t
            a = t * 2.4 * 2 * math.pi
            u, v = rho * math.cos(a), rho * math.sin(a)
            w = math.sqrt(max(radius * radius - rho * rho, 0)) + 0.03 * s
            points.append((u, face * w, centre[2] + v))
        tube(points, 0.13 * s, material(swirl, 0.45), sides=5, occlusion=False)
    disc(1.3 * s, (0, 0, 0), material(LEAF, 0.7), segments=14, height=0.05)


def lamp():
    """A lamp post: an ink pole on a round foot with a glowing bulb under a cap."""
    cylinder(0.55, 0.5, (0, 0, 0), INK, segments=20)
    cylinder(0.16, 6.6, (0, 0, 0.4), INK, segments=12)
    torus(0.3, 0.08, (0, 0, 6.9), YELLOW, segments=16, sides=6)
    ball(0.7, (0, 0, 7.45), material("FFF4C8", 0.2, glow=0.7), segments=20)
    cylinder(0.62, 0.28, (0, 0, 8.05), INK, segments=20, top=0.3)
    ball(0.14, (0, 0, 8.45), YELLOW, segments=10)


def window(x, z, w, h, frame=WHITE, front=-4.0):
    rbox((w + 0.4, 0.4, h + 0.4), (x, front - 0.05, z), frame, bevel=0.15)
    rbox((w, 0.4, h), (x, front - 0.12, z), material("9FDBFF", 0.1, glow=0.2), bevel=0.12)
    rbox((w * 0.22, 0.2, h * 0.45), (x - w * 0.25, front - 0.3, z + h * 0.15), material("FFFFFF", 0.1, glow=0.8),
         bevel=0.06)


def flag(x, y, z, colour, length=2.0):
    cylinder(0.09, 3.0, (x, y, z), INK, segments=10)
    ball(0.16, (x, y, z + 3.05), YELLOW, segments=10)
    cloth = [(0, 0.5), (length, 0.35 * math.sin(1.2) + 0.1), (length * 0.9, -0.55), (0, -0.55)]
    extrude(cloth, 0.08, (x + 0.08, y, z + 2.3), material(colour, 0.55), bevel=0.03)


def cinema():
    """A violet cinema with a marquee of bulbs, a curtain door and two posters; 10 wide, its front at y = -4."""
    rbox((10.0, 8.0, 8.6), (0, 0, 4.3), material(VIOLET, 0.45), bevel=0.8)
    rbox((10.8, 8.6, 1.1), (0, 0, 8.8), material(INK, 0.45), bevel=0.5)
    for i in range(6):
        ball(0.8, (-4.3 + i * 1.72, -4.0, 9.3), [ORANGE, YELLOW][i % 2], scale=(1, 0.7, 0.8), segments=12)
    rbox((8.2, 1.6, 2.2), (0, -4.6, 6.3), WHITE, bevel=0.55)
    rbox((7.4, 1.6, 1.5), (0, -4.8, 6.3), RED, bevel=0.45)
    extrude(star_outline(0.6, 0.26), 0.2, (0, -5.65, 6.3), YELLOW)
    for i in range(13):
        for z in (7.3, 5.3):
            ball(0.14, (-3.6 + i * 0.6, -5.4, z), material(YELLOW, 0.2, glow=3.0), segments=6)
    rbox((3.2, 0.6, 4.0), (0, -3.9, 2.0), RED, bevel=0.45)
    rbox((0.14, 0.2, 3.3), (0, -4.25, 1.9), material("B82A45", 0.5), bevel=0.05)
    for side in (-1, 1):
        rbox((1.8, 0.4, 2.6), (side * 3.5, -4.05, 2.6), YELLOW, bevel=0.22)
        rbox((1.4, 0.4, 2.1), (side * 3.5, -4.15, 2.6), SKY if side < 0 else GREEN, bevel=0.18)
        ball(0.38, (side * 3.5, -4.35, 2.9), WHITE, scale=(1, 0.4, 1), segments=12)
    flag(-3.4, 1.0, 9.3, RED)
    flag(3.4, 1.0, 9.3, ORANGE)


def shop():
    """A pink clothes shop with a striped awning and a big T-shirt on its roof; its front at y = -4."""
    rbox((10.4, 8.0, 7.2), (0, 0, 3.6), material("FF9EBB", 0.45), bevel=0.8)
    rbox((11.2, 8.6, 1.0), (0, 0, 7.4), WHITE, bevel=0.45)
    for i in range(8):
        colour = RED if i % 2 == 0 else WHITE
        rbox((1.26, 2.4, 0.4), (-4.41 + i * 1.26, -4.7, 5.2), colour, bevel=0.18, turn=(-25, 0, 0))
        ball(0.63, (-4.41 + i * 1.26, -5.8, 4.66), colour, scale=(1, 0.45, 0.5), segments=12)
    window(-2.9, 2.5, 2.8, 2.6)
    window(3.0, 2.5, 2.3, 2.6, frame=YELLOW)
    rbox((2.0, 0.6, 3.8), (0.3, -3.9, 1.9), ORANGE, bevel=0.35)
    ball(0.18, (1.0, -4.25, 1.9), YELLOW, segments=10)
    with group((0, 0.6, 9.6)):
        rbox((2.3, 0.5, 2.3), (0, 0, 0), SKY, bevel=0.3)
        for side in (-1, 1):
            rbox((1.1, 0.5, 0.85), (side * 1.38, 0, 0.6), SKY, bevel=0.25, turn=(0, side * 30, 0))
        ball(0.38, (0, -0.2, 1.05), WHITE, scale=(1, 0.5, 0.5), segments=14)
    flag(4.6, 2.0, 7.8, GREEN)


def game_room():
    """A sky-blue drum with an orange dome and a giant joystick; its door faces -y."""
    cylinder(5.0, 6.8, (0, 0, 0), material(SKY, 0.45), segments=40, bevel=0.6, bottom=False)
    torus(4.9, 0.45, (0, 0, 6.8), WHITE, segments=40, sides=6)
    ball(4.8, (0, 0, 6.8), ORANGE, scale=(1, 1, 0.62), segments=32, dome=True)
    for i in range(7):
        a = math.radians(-90 + (i - 3) * 22)
        colour = [RED, YELLOW, GREEN, VIOLET, GREEN, YELLOW, RED][i]
        with group((5.0 * math.cos(a), 5.0 * math.sin(a), 5.0), turn=math.degrees(a) + 90):
            cylinder(0.58, 0.4, (0, 0.0, 0), material(colour, 0.3, glow=0.2), turn=(90, 0, 0), segments=14,
                     bottom=False)
    rbox((2.8, 1.2, 4.0), (0, -4.8, 2.0), VIOLET, bevel=0.5)
    rbox((2.0, 1.2, 3.1), (0, -5.05, 1.6), INK, bevel=0.4)
    rbox((2.6, 1.0, 1.8), (0, 0, 9.6), INK, bevel=0.45)
    cylinder(0.24, 2.1, (0, 0, 10.3), WHITE, segments=14)
    ball(0.8, (0, 0, 12.6), RED, segments=22)
    ball(0.32, (0.85, -0.95, 10.6), GREEN, segments=14)
    ball(0.32, (-0.85, -0.95, 10.6), YELLOW, segments=14)
    flag(-3.0, 2.3, 8.4, VIOLET)


def bush(size=1.0, colour=LEAF):
    for dx, dy, r in ((0, 0, 1.0), (0.9, 0.2, 0.75), (-0.9, 0.1, 0.78), (0.2, 0.65, 0.72)):
        ball(r * size, (dx * size, dy * size, r * size * 0.55), material(colour, 0.55), scale=(1, 1, 0.85), segments=20)


def flower(colour):
    cylinder(0.05, 0.65, (0, 0, 0), material(LEAF, 0.5), segments=6)
    for k in range(5):
        a = 2 * math.pi * k / 5
        ball(0.14, (0.15 * math.cos(a), 0.15 * math.sin(a), 0.68), colour, scale=(1, 1, 0.5), segments=10)
    ball(0.11, (0, 0, 0.72), ORANGE if colour == YELLOW else YELLOW, segments=10)


def flower_bed(seed=1, count=5):
    """A few flowers of the palette's colours together, in a patch of grass about a unit and a half across."""
    chance = random.Random(seed)
    for k in range(count):
        a = 2 * math.pi * k / count + chance.uniform(-0.3, 0.3)
        r = 0.25 + 0.5 * chance.random()
        with group((r * math.cos(a), r * math.sin(a), 0), turn=chance.uniform(0, 360), scale=chance.uniform(0.85, 1.2)):
            flower([RED, YELLOW, VIOLET, WHITE, ORANGE, PINK][(seed + k) % 6])


def cloud():
    """A fair-weather cloud: white puffs on a flattened bottom, about twelve units long, lying along x."""
    puff = material("FFFFFF", 0.7, glow=0.35)
    for dx, dz, r in ((0, 0.6, 2.6), (-2.6, 0.1, 1.9), (2.7, 0.2, 2.0), (-1.2, 1.6, 1.8), (1.4, 1.5, 1.7),
                      (-4.4, -0.3, 1.2), (4.6, -0.2, 1.3)):
        ball(r, (dx, 0, dz), puff, scale=(1, 0.8, 0.82), segments=14)


def fountain():
    """Tiered bowls with a jet: lilac basin, sky bowl, water that glows a little."""
    cylinder(4.2, 1.4, (0, 0, 0), material(LAVENDER, 0.45), segments=44, bevel=0.3, bottom=False)
    torus(4.2, 0.32, (0, 0, 1.4), WHITE, segments=44, sides=6)
    cylinder(0.7, 2.4, (0, 0, 1.0), VIOLET, segments=20)
    lathe([(0.0, 3.0), (1.0, 3.0), (1.9, 3.5), (1.95, 3.75), (0.0, 3.75)], (0, 0, 0), SKY, segments=32)
    torus(1.92, 0.18, (0, 0, 3.75), WHITE, segments=32, sides=6)
    cylinder(0.24, 1.6, (0, 0, 3.6), material("BDEBFF", 0.05, glow=0.9), top=0.12, segments=12)
    ball(0.4, (0, 0, 5.2), material("BDEBFF", 0.05, glow=0.9), segments=14)


def plaza_scene(count_trees=12, flowers=60, benches=4):
    """The whole plaza, laid out as the benchmark draws it."""
    floor()
    fountain()
    for (x, y, turn, make) in ((-16, 17, 20, cinema), (0, 24, 0, shop), (17, 16, -25, game_room)):
        with group((x, y, 0), turn=turn):
            make()
    for i in range(count_trees):
        a = 2 * math.pi * (i + 0.5) / count_trees
        with group((33 * math.cos(a), 33 * math.sin(a), 0), scale=0.9 + 0.3 * ((i * 7) % 3) / 2):
            tree(leaves=LEAF if i % 2 else LIME, swirl=LIME if i % 2 else WHITE)
    for i in range(8):
        a = 2 * math.pi * i / 8 + 0.2
        with group((24 * math.cos(a), 24 * math.sin(a), 0)):
            lamp()
    for i in range(benches):
        a = 2 * math.pi * i / benches - math.pi / 2 + 0.4
        with group((13 * math.cos(a), 13 * math.sin(a), 0), turn=math.degrees(a) + 90):
            bench()
    for i in range(8):
        a = 2 * math.pi * i / 8 + 0.6
        with group((40 * math.cos(a), 40 * math.sin(a), 0), scale=1.4):
            bush(colour=LEAF if i % 2 else LIME)
    chance = random.Random(3)
    placed = 0
    while placed < flowers:
        x, y = chance.uniform(-50, 50), chance.uniform(-50, 50)
        if 29 < math.hypot(x, y) < 52:
            with group((x, y, 0)):
                flower(chance.choice([RED, YELLOW, VIOLET, WHITE, ORANGE, PINK]))
            placed += 1
