"""The castle's hall: a round court inside pink walls with battlements, four towers with pointed roofs and flags, a
gatehouse with a raised portcullis over the door back, and a throne on a dais at the far end, reached by the climb;
banners and torches on the walls. z up, the court's floor at 0; the gate lies towards +y and the throne towards -y.

What stands or can be walked on is the model's own root; banners, torches, flags, the carpet and the floor's spots are
the piece "Trim", which the scene leaves without colliders."""

import math

from shapes import (CREAM, INK, LAVENDER, ORANGE, PINK, RED, SKY, VIOLET, YELLOW, ball, cylinder, detail,
                    extrude, group, material, piece, rbox, tube)

RADIUS = 24.0
HEIGHT = 8.0
# The gap in the ring of walls that the gatehouse fills, in degrees about the middle, and where it stands.
GATE_ANGLE, GATE_HALF = 90.0, 18.0
GATE_Y = RADIUS + 0.8
GATE_WIDTH, GATE_HEIGHT = 7.2, 8.4
# The dais under the throne: its top is the climb's platform's.
DAIS_TOP = 2.4
# What the towers and the gate add to the trim, made once the trim's piece is open, so that it is drawn as one.
_TRIMMINGS = []


def _facing_middle(a):
    """The turn about z that makes a shape drawn facing -y face the middle from angle `a` (radians)."""
    return (0, 0, math.degrees(a) - 90)


def _on_wall(a, r=RADIUS):
    return r * math.cos(a), r * math.sin(a)


def _merlons(count, r, z, paint, size=(1.3, 1.2, 1.1), start=0.0):
    for k in range(count):
        a = 2 * math.pi * (k + start) / count
        rbox(size, (r * math.cos(a), r * math.sin(a), z + size[2] / 2), paint, bevel=0.22,
             turn=(0, 0, math.degrees(a) + 90), segments=1)


def _tower(x, y, radius, height, stone, cap, roof, flag):
    """A round tower with a crown of merlons, a glowing window looking in and a pointed roof with a flag."""
    cylinder(radius, height, (x, y, 0), stone, segments=16, bevel=0.15)
    cylinder(radius + 0.45, 0.9, (x, y, height), cap, segments=16, bevel=0.2)
    with group(at=(x, y, 0)):
        _merlons(6, radius + 0.15, height + 0.9, stone, size=(1.0, 0.8, 0.9), start=0.5)
    cylinder(radius + 0.1, radius * 1.7, (x, y, height + 1.5), roof, top=0.15, segments=16, bevel=0.1)
    ball(0.38, (x, y, height + 1.5 + radius * 1.7), YELLOW, segments=10)
    a = math.atan2(-y, -x)

    def trimming():
        wx, wy = x + (radius - 0.05) * math.cos(a), y + (radius - 0.05) * math.sin(a)
        window = [(-0.55, 0), (0.55, 0), (0.55, 1.2)] + [(0.55 * math.cos(t), 1.2 + 0.55 * math.sin(t))
                                                         for t in (0.5, 1.0, 1.6, 2.1, 2.6)] + [(-0.55, 1.2)]
        extrude(window, 0.25, (wx, wy, height - 3.4), material(YELLOW, 0.4, glow=1.2), turn=_facing_middle(a))
        top = height + 1.5 + radius * 1.7
        cylinder(0.07, 2.4, (x, y, top + 0.2), INK, segments=6, bevel=0.02)
        extrude([(0, 0), (1.8, -0.45), (0, -1.0)], 0.08, (x, y, top + 2.5), flag)

    _TRIMMINGS.append(trimming)


def _banner(a, colour, width=2.2, length=4.2, top=HEIGHT - 0.5, r=RADIUS - 0.05):
    """A pennant hanging on the wall from a golden rod, with a crown on it."""
    x, y = _on_wall(a, r)
    turn = _facing_middle(a)
    half = width / 2
    extrude([(-half, 0), (half, 0), (half, -length), (0, -length - 0.8), (-half, -length)], 0.12, (x, y, top),
            material(colour, 0.55, glow=0.45), turn=turn)
    rod = [(x - (half + 0.4) * math.sin(a), y + (half + 0.4) * math.cos(a), top + 0.1),
           (x + (half + 0.4) * math.sin(a), y - (half + 0.4) * math.cos(a), top + 0.1)]
    tube(rod, 0.1, YELLOW, sides=6)
    cx, cy = _on_wall(a, r - 0.12)
    crown = [(-0.7, 0), (0.7, 0), (0.8, 0.9), (0.4, 0.45), (0, 1.05), (-0.4, 0.45), (-0.8, 0.9)]
    extrude(crown, 0.08, (cx, cy, top - length * 0.55), material(YELLOW, 0.4, glow=0.5), turn=turn)


def _torch(a, z=4.6, r=RADIUS - 0.05):
    """A torch on the wall: a bracket, a golden cup and a flame that glows."""
    x, y = _on_wall(a, r)
    inward = (-math.cos(a), -math.sin(a))
    tube([(x, y, z - 0.9), (x + 0.6 * inward[0], y + 0.6 * inward[1], z - 0.2)], 0.12, INK, sides=6)
    cx, cy = x + 0.7 * inward[0], y + 0.7 * inward[1]
    cylinder(0.32, 0.55, (cx, cy, z - 0.35), VIOLET, top=0.48, segments=10, bevel=0.08)
    cylinder(0.52, 0.14, (cx, cy, z + 0.14), YELLOW, segments=10, bevel=0.05)
    ball(0.5, (cx, cy, z + 0.55), material(ORANGE, 0.4, glow=2.0), scale=(1, 1, 1.6), segments=10, occlusion=False)
    ball(0.3, (cx, cy, z + 0.75), material(YELLOW, 0.4, glow=2.5), scale=(1, 1, 1.5), segments=8, occlusion=False)
    ball(0.16, (cx + 0.2, cy, z + 1.35), material(RED, 0.4, glow=2.0), segments=6, occlusion=False)


def _gatehouse(stone, cap, roof):
    """Two squat towers beside an arched gate, the portcullis raised into the arch above the door. It faces the sun,
    so its pink is deeper than the walls'."""
    stone = material("F49AC6", 0.7, glow=0.1)
    half = GATE_WIDTH / 2
    depth = 3.4
    for side in (-1, 1):
        rbox((4.6, depth, HEIGHT + 2), (side * (half + 2.3), GATE_Y, (HEIGHT + 2) / 2), stone, bevel=0.25)
        _tower(side * (half + 3.2), GATE_Y + 0.6, 2.4, HEIGHT + 5, stone, cap, roof, [RED, SKY][side > 0])
    # Over the gate, the arch, and the wall above it with its merlons.
    rbox((GATE_WIDTH + 0.4, depth, HEIGHT + 2 - GATE_HEIGHT), (0, GATE_Y, (HEIGHT + 2 + GATE_HEIGHT) / 2), stone,
         bevel=0.25)
    for k in range(4):
        rbox((1.4, 1.2, 1.1), (-4.2 + k * 2.8, GATE_Y - 1.0, HEIGHT + 2.55), stone, bevel=0.22, segments=2)
    curve = [(-(half - 0.2) * math.cos(math.pi * i / 12), 5.0 + (GATE_HEIGHT - 5.4) * math.sin(math.pi * i / 12))
             for i in range(13)]
    for side in (-1, 1):
        # The corner between the curve and the square top of the opening, filled in stone.
        corner = [(side * half, 4.8), (side * half, GATE_HEIGHT + 0.05), (0, GATE_HEIGHT + 0.05)] + [
            (side * abs(px), pz) for px, pz in reversed(curve[:7])][1:]
        extrude(corner, depth - 0.2, (0, GATE_Y, 0), stone, bevel=0.05)
    tube([(px, GATE_Y - depth / 2 - 0.35, pz) for px, pz in curve], 0.38, material(VIOLET, 0.45), sides=8)
    rbox((1.1, 0.9, 1.3), (0, GATE_Y - depth / 2 - 0.4, GATE_HEIGHT - 0.3), YELLOW, bevel=0.3)
    def trimming():
        # The portcullis, raised: its lowest spikes clear the door. Behind it, the dark of the passage.
        bars = material(INK, 0.45)
        rbox((GATE_WIDTH, 0.3, GATE_HEIGHT), (0, GATE_Y + 1.3, GATE_HEIGHT / 2), material("2A1466", 0.9), bevel=0.05)
        for k in range(7):
            x = -2.7 + k * 0.9
            low = 6.6
            tube([(x, GATE_Y + 0.4, low), (x, GATE_Y + 0.4, GATE_HEIGHT + 0.4)], 0.1, bars, sides=6)
            cylinder(0.13, 0.4, (x, GATE_Y + 0.4, low - 0.4), YELLOW, top=0.01, segments=6, bevel=0.01)
        for z in (7.1, 7.8):
            tube([(-3.1, GATE_Y + 0.4, z), (3.1, GATE_Y + 0.4, z)], 0.09, bars, sides=6)

    _TRIMMINGS.append(trimming)


def _throne():
    """A big red throne with golden arms and a crown, on a violet dais against the back wall."""
    gold = material(YELLOW, 0.35, glow=0.25)
    red = material(RED, 0.5, glow=0.3)
    y = -(RADIUS - 2.6)
    rbox((9.0, 5.0, DAIS_TOP), (0, y + 0.1, DAIS_TOP / 2), material(VIOLET, 0.5), bevel=0.3)
    rbox((9.3, 5.3, 0.3), (0, y + 0.1, DAIS_TOP - 0.1), gold, bevel=0.12)
    base = DAIS_TOP
    rbox((4.4, 3.0, 1.7), (0, y - 0.3, base + 0.85), red, bevel=0.4)
    rbox((3.8, 2.6, 0.6), (0, y - 0.1, base + 1.9), material(PINK, 0.6), bevel=0.28)
    rbox((4.4, 1.0, 5.2), (0, y - 1.5, base + 3.7), red, bevel=0.4)
    ball(2.2, (0, y - 1.5, base + 6.2), red, scale=(1, 0.45, 0.75), segments=16)
    for side in (-1, 1):
        rbox((0.9, 3.0, 1.0), (side * 2.55, y - 0.3, base + 2.2), gold, bevel=0.35)
        ball(0.55, (side * 2.55, y + 1.2, base + 2.3), gold, segments=10)
        cylinder(0.35, 5.4, (side * 2.35, y - 1.5, base), gold, segments=10)
        ball(0.5, (side * 2.35, y - 1.5, base + 5.6), gold, segments=10)
    star = [((1.0 if k % 2 == 0 else 0.45) * math.sin(math.pi * k / 5),
             (1.0 if k % 2 == 0 else 0.45) * math.cos(math.pi * k / 5)) for k in range(10)]
    extrude(star, 0.2, (0, y - 0.95, base + 4.3), gold)
    # The crown on top.
    cylinder(1.0, 0.55, (0, y - 1.5, base + 7.55), gold, segments=14, bevel=0.1)
    for k in range(5):
        a = 2 * math.pi * k / 5 + math.pi / 2
        ball(0.28, (0.95 * math.cos(a), y - 1.5 + 0.95 * math.sin(a) * 0.5, base + 8.25), gold, segments=8)
    ball(0.3, (0, y - 0.9, base + 7.8), material(SKY, 0.3, glow=0.4), segments=10)


def castle_hall(radius=RADIUS, height=HEIGHT):
    _TRIMMINGS.clear()
    detail(0.8)
    stone = material("FFB8D6", 0.7, glow=0.2)
    cap = material(LAVENDER, 0.6, glow=0.15)
    roof = material(VIOLET, 0.45)
    cylinder(radius + 30, 0.4, (0, 0, -0.6), material("8FD16A", 0.8), segments=32, bottom=False)
    cylinder(radius, 0.5, (0, 0, -0.5), material(CREAM, 0.6), segments=48, bevel=0.05, bottom=False)
    sides = 20
    for k in range(sides):
        a = 2 * math.pi * (k + 0.5) / sides
        if abs(math.degrees(a) - GATE_ANGLE) < GATE_HALF:
            continue
        x, y = (radius + 0.8) * math.cos(a), (radius + 0.8) * math.sin(a)
        turn = (0, 0, math.degrees(a) + 90)
        rbox((2 * math.pi * (radius + 0.8) / sides + 0.3, 1.6, height), (x, y, height / 2), stone, bevel=0.2, turn=turn,
             segments=2)
        rbox((2 * math.pi * (radius + 0.8) / sides + 0.3, 1.7, 0.5), (x, y, height + 0.2), cap, bevel=0.2, turn=turn,
             segments=2)
        for side in (-0.25, 0.25):
            b = a + side * 2 * math.pi / sides
            rbox((1.5, 1.4, 1.1), ((radius + 1.2) * math.cos(b), (radius + 1.2) * math.sin(b), height + 0.95), stone,
                 bevel=0.22, turn=(0, 0, math.degrees(b) + 90), segments=1)
    for k in range(4):
        a = 2 * math.pi * (k + 0.5) / 4
        _tower((radius + 1.5) * math.cos(a), (radius + 1.5) * math.sin(a), 3.2, height + 6, stone, cap, roof,
               [RED, ORANGE, SKY, YELLOW][k])
    _gatehouse(stone, cap, roof)
    _throne()

    with piece("Trim"):
        for trimming in _TRIMMINGS:
            trimming()
        # Spots on the floor, and a red carpet from the gate to the climb, edged in gold.
        for ring in range(1, 4):
            r = ring * radius / 4
            for k in range(6 * ring):
                a = 2 * math.pi * (k + 0.5 * (ring % 2)) / (6 * ring)
                x, y = r * math.cos(a), r * math.sin(a)
                if abs(x) < 3.2:
                    continue
                cylinder(1.4, 0.05, (x, y, 0), material([LAVENDER, SKY, PINK][(k + ring) % 3], 0.55), bevel=0,
                         segments=12)
        cylinder(4.5, 0.06, (0, 0, 0), material(VIOLET, 0.5), bevel=0, segments=32)
        start, end = GATE_Y - 1.8, -5.5
        rbox((3.6, start - end, 0.12), (0, (start + end) / 2, 0.06), material(RED, 0.7), bevel=0.05)
        for side in (-1, 1):
            tube([(side * 1.9, start, 0.1), (side * 1.9, end, 0.1)], 0.1, YELLOW, sides=6)
        star = [((1.6 if k % 2 == 0 else 0.7) * math.sin(math.pi * k / 5),
                 (1.6 if k % 2 == 0 else 0.7) * math.cos(math.pi * k / 5)) for k in range(10)]
        extrude(star, 0.1, (0, 0, 0.14), YELLOW, turn=(90, 0, 0))
        # Banners between the towers, the largest behind the throne; torches beside the gate, the throne and the sides.
        for a, colour in ((0, VIOLET), (180, VIOLET), (248, SKY), (292, SKY), (30, RED), (150, RED), (210, ORANGE),
                          (330, ORANGE)):
            _banner(math.radians(a), colour)
        _banner(math.radians(270), RED, width=3.4, length=5.6, top=height + 1.4)
        for a in (62, 118, 15, 165, 196, 344, 259, 281):
            _torch(math.radians(a))
