"""The props of the world's errands and of the seaside park, each drawn at the origin, facing -y, z up, to the avatar's
size (an avatar is about 4.5 tall). Pieces named here are nodes that the scenes show, hide or turn."""

import math

from shapes import (CREAM, GRASS, GREEN, ICE, INK, LAVENDER, LEAF, LIME, MINT, ORANGE, PEACH, PINK, RED, SKY, VIOLET,
                    WATER, WHITE, WOOD, YELLOW, ball, capsule, cylinder, disc, extrude, lathe, material, piece, rbox,
                    torus, tube)

GLASS = material("BDEBFF", 0.05, glow=0.4)
GLOW = material("FFF4C8", 0.2, glow=2.5)


def star(outer, inner, points=5):
    return [((outer if k % 2 == 0 else inner) * math.sin(k * math.pi / points),
             (outer if k % 2 == 0 else inner) * math.cos(k * math.pi / points)) for k in range(2 * points)]


def lighthouse():
    """A striped lighthouse on a rock, a balcony and a glass room at the top: the lamp ("Lamp") and its two beams
    ("Lights") are pieces that the repair shows; the beams turn about the tower's axis."""
    lathe([(0, 0), (5.2, 0), (5.0, 1.0), (4.2, 1.8), (0, 1.8)], (0, 0, 0), material("B9B2CF", 0.8), segments=28)
    for i in range(5):
        colour = RED if i % 2 == 0 else WHITE
        lathe([(0, 0), (2.9 - i * 0.22, 0), (2.7 - i * 0.22, 3.0), (0, 3.0)], (0, 0, 1.8 + i * 3.0),
              material(colour, 0.45), segments=28)
    rbox((1.6, 0.4, 2.6), (0, -2.65, 3.1), material(INK, 0.5), bevel=0.3)
    for z in (8.5, 12.5):
        rbox((0.9, 0.4, 1.2), (0, -2.4 + (z - 8.5) * 0.05, z), GLASS, bevel=0.2)
    cylinder(3.0, 0.5, (0, 0, 16.8), material(INK, 0.5), segments=28)
    torus(2.9, 0.12, (0, 0, 18.1), WHITE, segments=28, sides=6)
    for k in range(8):
        a = 2 * math.pi * k / 8
        cylinder(0.1, 1.3, (2.9 * math.cos(a), 2.9 * math.sin(a), 17.2), WHITE, segments=6)
    cylinder(1.8, 3.2, (0, 0, 17.3), material("DFF4FF", 0.05, glow=0.15), segments=20)
    cylinder(2.1, 0.4, (0, 0, 20.5), RED, segments=24)
    cylinder(2.0, 1.8, (0, 0, 20.8), RED, top=0.3, segments=24)
    ball(0.4, (0, 0, 22.7), YELLOW, segments=12)
    with piece("Lamp", at=(0, 0, 18.8)):
        ball(1.0, (0, 0, 18.8), GLOW, segments=20)
    with piece("Lights", at=(0, 0, 18.8)):
        beam = material("FFF6B8", 0.3, glow=1.6)
        for side in (-1, 1):
            cylinder(0.5, 14.0, (0, 0, 18.8), beam, top=2.6, turn=(side * 90, 0, 0), segments=10)


def gate(width=12.0):
    """The park gate between two pillars: "Closed" holds both wings shut, "Open" holds them swung back."""
    for side in (-1, 1):
        x = side * (width / 2 + 0.9)
        rbox((1.8, 1.8, 8.0), (x, 0, 4.0), material(LAVENDER, 0.5), bevel=0.4)
        ball(1.0, (x, 0, 8.7), YELLOW, segments=18)
    rbox((width + 3.6, 1.2, 1.0), (0, 0, 8.6), material(VIOLET, 0.45), bevel=0.4)
    extrude(star(1.1, 0.45), 0.3, (0, -0.7, 8.6), YELLOW)

    def wing(hinge_x, turn):
        from shapes import group
        with group(at=(hinge_x, 0, 0), turn=turn):
            half = width / 2 - 0.2
            direction = 1 if hinge_x < 0 else -1
            rbox((half, 0.3, 0.4), (direction * half / 2, 0, 6.3), material(INK, 0.5), bevel=0.12)
            rbox((half, 0.3, 0.4), (direction * half / 2, 0, 0.8), material(INK, 0.5), bevel=0.12)
            for i in range(5):
                x = direction * (0.5 + i * (half - 0.8) / 4)
                cylinder(0.14, 6.2, (x, 0, 0.5), material(INK, 0.5), segments=8)
                ball(0.3, (x, 0, 6.9), YELLOW, segments=10)

    with piece("Closed"):
        wing(-width / 2, 0)
        wing(width / 2, 0)
    with piece("Open"):
        wing(-width / 2, 100)
        wing(width / 2, -100)


def seaside_park():
    """The intro's park: a lawn with a sandy path to the gate, a beach and a bay of sea on the east, flower beds."""
    cylinder(70.0, 0.4, (0, 0, -0.6), material(GRASS, 0.8), segments=48, bevel=0.1)
    # The path from the entrance to the gate.
    rbox((7.0, 62.0, 0.3), (0, 4, -0.28), material(CREAM, 0.7), bevel=0.1)
    rbox((26.0, 7.0, 0.3), (14, -8, -0.28), material(CREAM, 0.7), bevel=0.1)
    for i in range(12):
        disc(1.1, ((-1) ** i * 1.6, -22 + i * 4.6, -0.1), material([PEACH, MINT, LAVENDER, ICE][i % 4], 0.6),
             segments=14, height=0.05)
    # The beach and the sea, on the lighthouse's side: the scene's +x is the model's -x.
    lathe([(0, 0), (30, 0), (31, 0.2), (0, 0.2)], (-60, 0, -0.32), material("FFE9B0", 0.85), segments=40)
    cylinder(160.0, 0.1, (0, 0, -1.1), material(WATER, 0.1, glow=0.15), segments=48)
    for i in range(9):
        a = -0.9 + i * 0.22
        torus(0.6, 0.2, (-44 * math.cos(a) - 10, 44 * math.sin(a), -0.5), WHITE, segments=10, sides=5)
    # Flower beds.
    for x, y in ((-14, -16), (-16, 8), (14, 18), (-10, 26)):
        cylinder(3.0, 0.6, (x, y, -0.2), material("B07A4E", 0.8), segments=20)
        for k in range(7):
            a = 2 * math.pi * k / 7
            ball(0.55, (x + 1.8 * math.cos(a), y + 1.8 * math.sin(a), 0.7), [PINK, YELLOW, RED, WHITE][k % 4],
                 segments=10)


def fence(length, posts=7):
    """A low white fence along x, `length` long, centred on the origin."""
    for i in range(posts):
        x = i * length / (posts - 1) - length / 2
        rbox((0.45, 0.45, 2.4), (x, 0, 1.2), WHITE, bevel=0.15)
    for z in (0.9, 1.9):
        rbox((length, 0.25, 0.35), (0, 0, z), WHITE, bevel=0.1)


def arrow():
    """The quest arrow: a fat yellow arrow lying flat, pointing along -y, over a white outline."""
    outline = [(-0.55, 1.2), (0.55, 1.2), (0.55, 0.0), (1.2, 0.0), (0.0, -1.4), (-1.2, 0.0), (-0.55, 0.0)]
    extrude([(x, y) for x, y in outline], 0.35, (0, 0, 5.9), material(YELLOW, 0.35, glow=0.4), bevel=0.12,
            turn=(90, 0, 0))
    ball(0.32, (0, -1.5, 6.0), material(RED, 0.4), segments=10)


def seal():
    """A seal to find: a gold badge with a star, standing on its edge, on a glowing ring."""
    cylinder(1.0, 0.3, (0, 0.15, 1.8), material(YELLOW, 0.3, glow=0.3), segments=24, turn=(90, 0, 0))
    torus(1.0, 0.14, (0, 0, 1.8), ORANGE, turn=(90, 0, 0), segments=24, sides=6)
    for side in (-1, 1):
        extrude(star(0.62, 0.27), 0.2, (0, side * 0.2 + 0.15 * (side > 0), 1.8), material(RED, 0.4))
    torus(0.9, 0.08, (0, 0, 0.05), material("FFF2A8", 0.3, glow=1.2), segments=20, sides=4)


def soda_machine():
    """A soda machine: the "Working" piece lit, bottles behind glass; the "Empty" one grey and dark; "Led" its sign."""
    with piece("Working"):
        rbox((3.2, 2.2, 6.0), (0, 0, 3.0), material(RED, 0.4), bevel=0.4)
        rbox((2.0, 0.3, 3.4), (-0.35, -1.05, 3.6), GLASS, bevel=0.15)
        for row in range(3):
            for col in range(3):
                capsule((-1.0 + col * 0.65, -1.0, 2.3 + row * 1.1), (-1.0 + col * 0.65, -1.0, 2.9 + row * 1.1),
                        0.22, [SKY, LIME, ORANGE][(row + col) % 3], segments=8)
        rbox((0.5, 0.3, 1.4), (1.15, -1.1, 3.8), INK, bevel=0.15)
        rbox((2.4, 0.35, 0.7), (0, -1.1, 0.9), INK, bevel=0.2)
    with piece("Empty"):
        rbox((3.2, 2.2, 6.0), (0, 0, 3.0), material("9A93AD", 0.7), bevel=0.4)
        rbox((2.0, 0.3, 3.4), (-0.35, -1.05, 3.6), material("5E5873", 0.6), bevel=0.15)
        rbox((2.4, 0.35, 0.7), (0, -1.1, 0.9), material("4A4560", 0.7), bevel=0.2)
        rbox((0.4, 0.4, 1.6), (0.9, -1.15, 4.2), material("C9C2D9", 0.6), bevel=0.1, turn=(0, 25, 0))
    with piece("Led"):
        rbox((2.6, 0.4, 0.9), (0, -0.9, 6.4), material("FFF0A0", 0.2, glow=2.0), bevel=0.3)
        ball(0.3, (0, -1.05, 6.4), WHITE, segments=10)


def trampoline():
    """A round trampoline on short legs, a pink mat ("Mat") in a blue padded ring."""
    for k in range(6):
        a = 2 * math.pi * k / 6
        cylinder(0.18, 1.1, (3.2 * math.cos(a), 3.2 * math.sin(a), 0), INK, segments=8)
    torus(3.5, 0.5, (0, 0, 1.3), material(SKY, 0.45), segments=36, sides=10)
    with piece("Mat", at=(0, 0, 1.2)):
        cylinder(3.2, 0.15, (0, 0, 1.15), material(PINK, 0.6), segments=32, bevel=0.05)
        extrude(star(1.2, 0.5), 0.04, (0, 0, 1.31), YELLOW)


def toolbox():
    """A red toolbox with a yellow handle, a wrench on top."""
    rbox((1.8, 1.0, 1.0), (0, 0, 0.5), material(RED, 0.4), bevel=0.2)
    rbox((1.9, 1.1, 0.2), (0, 0, 1.0), material("D8324B", 0.4), bevel=0.08)
    tube([(-0.5, 0, 1.1), (-0.4, 0, 1.55), (0.4, 0, 1.55), (0.5, 0, 1.1)], 0.1, YELLOW, sides=6)
    capsule((-0.6, -0.3, 1.2), (0.6, -0.3, 1.25), 0.09, material("C9D3E8", 0.2), segments=6)


def oil_can():
    """A small green oil can with a long spout, held in a hand."""
    cylinder(0.35, 0.7, (0, 0, 0), material(GREEN, 0.35), segments=14)
    cylinder(0.35, 0.25, (0, 0, 0.7), material(GREEN, 0.35), top=0.1, segments=14)
    capsule((0, 0, 0.9), (0, -0.9, 1.3), 0.06, material("C9D3E8", 0.2), end_radius=0.03, segments=6)


def litter(kind):
    """A piece of litter: a can, a bottle or a crumpled paper, big enough to be seen from afar."""
    if kind == 0:
        # A soda can on its side, along `axis` from `base`: a white band round it and metal ends with their rims.
        base, axis = (0, 0, 0.35), (math.sin(math.radians(20)), -math.cos(math.radians(20)), 0)

        def along(t):
            return tuple(b + t * a for b, a in zip(base, axis))

        cylinder(0.35, 0.9, along(0), material(ORANGE, 0.35), segments=12, turn=(90, 0, 20), bevel=0.0)
        cylinder(0.36, 0.34, along(0.28), material(WHITE, 0.5), segments=12, turn=(90, 0, 20), bevel=0.0)
        metal = material("C9D3E8", 0.25)
        for t, turn in ((0, (-90, 0, 20)), (0.9, (90, 0, 20))):
            lathe([(0, 0), (0.3, 0), (0.35, 0.05), (0.31, 0.08), (0, 0.05)], along(t), metal, segments=12, turn=turn)
    elif kind == 1:
        # A plastic bottle on its side: the body, the shoulder up to the neck, the cap and a label round the middle.
        lying = (-90, 0, 0)
        lathe([(0, 0), (0.26, 0), (0.32, 0.06), (0.32, 0.95), (0.26, 1.17), (0.14, 1.32), (0.14, 1.52)],
              (0, -0.9, 0.32), material("7FD6C6", 0.15, glow=0.1), segments=10, turn=lying)
        cylinder(0.17, 0.2, (0, 0.6, 0.32), material(RED, 0.4), segments=10, turn=lying)
        cylinder(0.335, 0.42, (0, -0.6, 0.32), material(WHITE, 0.6), segments=10, turn=lying, bevel=0.0, tint=SKY)
    else:
        # A crumpled sheet: lumps pressed into one another at odd angles.
        paper = material(WHITE, 0.8)
        for at, size, turn in (((0, 0, 0.45), (1, 0.8, 0.75), (0, 0, 0)),
                               ((0.18, -0.12, 0.55), (0.8, 0.7, 0.6), (30, 20, 40)),
                               ((-0.2, 0.1, 0.4), (0.7, 0.8, 0.6), (-25, 35, -30))):
            ball(0.5, at, paper, scale=size, turn=turn, segments=7)
    torus(0.8, 0.06, (0, 0, 0.04), material("FFF2A8", 0.3, glow=1.0), segments=16, sides=4)


def pizza_box():
    """A pizza box with a slice on top, carried on the back."""
    rbox((1.6, 1.6, 0.35), (0, 0, 0), material(WOOD, 0.7), bevel=0.06)
    extrude([(0, 0), (0.7, -0.3), (0.7, 0.3)], 0.1, (-0.3, 0, 0.2), YELLOW)


def pizza_stand():
    """The pizza maker's stall: a counter with a striped awning and a big pizza sign."""
    rbox((6.0, 2.4, 2.6), (0, 0, 1.3), material(CREAM, 0.5), bevel=0.3)
    rbox((6.2, 2.6, 0.3), (0, 0, 2.7), material(WOOD, 0.5), bevel=0.1)
    for side in (-1, 1):
        cylinder(0.15, 3.0, (side * 2.8, 1.0, 2.8), INK, segments=8)
    for i in range(6):
        rbox((1.05, 3.0, 0.25), (-2.6 + i * 1.04, 0.2, 5.9), material(RED if i % 2 == 0 else WHITE, 0.5),
             bevel=0.08, turn=(12, 0, 0))
    cylinder(1.3, 0.25, (0, -1.3, 6.8), material(YELLOW, 0.4), segments=20, turn=(90, 0, 0))
    for k in range(5):
        a = 2 * math.pi * k / 5
        ball(0.22, (0.7 * math.cos(a), -1.5, 6.8 + 0.7 * math.sin(a)), RED, segments=8)


def pond(radius=9.0):
    """A round pond with a stone rim and lily pads; its water lies 0.6 below the ground."""
    torus(radius, 0.6, (0, 0, 0.1), material("D9D4E8", 0.6), segments=40, sides=8)
    cylinder(radius, 0.2, (0, 0, -2.2), material("3A8FD0", 0.5), segments=40)
    cylinder(radius - 0.3, 0.1, (0, 0, -0.7), material(WATER, 0.05, glow=0.25), segments=40)
    for k in range(5):
        a = 2 * math.pi * k / 5 + 0.3
        r = radius * (0.45 + 0.1 * (k % 2))
        disc(0.9, (r * math.cos(a), r * math.sin(a), -0.58), material(LEAF, 0.5), segments=12, height=0.05)
        if k % 2 == 0:
            ball(0.25, (r * math.cos(a) + 0.2, r * math.sin(a), -0.45), PINK, segments=8)


def ladder(height=8.0):
    """A yellow ladder against a wall, rising along +z."""
    for side in (-1, 1):
        rbox((0.3, 0.3, height), (side * 0.9, 0, height / 2), material(YELLOW, 0.45), bevel=0.1)
    for i in range(int(height / 0.9)):
        cylinder(0.1, 1.8, (-0.9, 0, 0.6 + i * 0.9), material(ORANGE, 0.45), turn=(0, 90, 0), segments=6)


def deck(size=(12.0, 8.0), height=8.0):
    """A raised wooden deck on posts, which the ladder climbs to, with a rail on three sides."""
    w, d = size
    rbox((w, d, 0.6), (0, 0, height - 0.3), material(WOOD, 0.6), bevel=0.15)
    for x in (-w / 2 + 0.5, w / 2 - 0.5):
        for y in (-d / 2 + 0.5, d / 2 - 0.5):
            cylinder(0.4, height - 0.6, (x, y, 0), material(LAVENDER, 0.5), segments=10)
    for x in (-w / 2 + 0.2, w / 2 - 0.2):
        rbox((0.25, d, 0.25), (x, 0, height + 1.2), WHITE, bevel=0.08)
    rbox((w, 0.25, 0.25), (0, d / 2 - 0.2, height + 1.2), WHITE, bevel=0.08)
    # The rail's posts, at its corners and ends and between them, leaving the ladder's side open.
    posts = [(x, y) for x in (-w / 2 + 0.2, w / 2 - 0.2) for y in (-d / 2 + 0.2, 0, d / 2 - 0.2)]
    posts += [(x, d / 2 - 0.2) for x in (-w / 4, 0, w / 4)]
    for x, y in posts:
        cylinder(0.1, 1.2, (x, y, height), WHITE, segments=6, bevel=0.0)
