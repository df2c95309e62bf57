"""The props of the world's places that the display plays with: the film totem, the poster frames and the seats of
the cinema, and the arcade machines of the game room. Each stands on z = 0, faces -y, and is built to the avatar's size
(about 4 units tall)."""

import math

from shapes import (GREEN, INK, LAVENDER, ORANGE, PINK, RED, SKY, VIOLET, WHITE, YELLOW, ball, cylinder, extrude, lathe,
                    material, rbox)


def _star(outer, inner, points=5):
    return [((outer if k % 2 == 0 else inner) * math.sin(k * math.pi / points),
             (outer if k % 2 == 0 else inner) * math.cos(k * math.pi / points)) for k in range(2 * points)]


def totem(colour=VIOLET):
    """A film totem: a rounded pillar with a play button on a screen and a star on top."""
    cylinder(1.0, 0.4, (0, 0, 0), material(INK, 0.5), segments=24, bevel=0.15)
    rbox((1.5, 0.9, 3.6), (0, 0, 2.2), material(colour, 0.4), bevel=0.4)
    rbox((1.15, 0.2, 1.5), (0, -0.42, 2.7), material("1E1446", 0.3, glow=0.3), bevel=0.15)
    extrude([(-0.22, -0.3), (0.34, 0.0), (-0.22, 0.3)], 0.1, (0.05, -0.55, 2.7), material(WHITE, 0.3, glow=1.0),
            turn=(90, 0, 0))
    extrude(_star(0.5, 0.22), 0.2, (0, 0, 4.5), material(YELLOW, 0.3, glow=0.4), turn=(90, 0, 0))


def poster_frame(colour=YELLOW):
    """A golden frame for a film's poster, 3 wide and 4.2 tall, hanging with its back on y = 0."""
    for x in (-1.6, 1.6):
        rbox((0.3, 0.3, 4.5), (x, -0.15, 2.25), material(colour, 0.35), bevel=0.12)
    for z in (0.0, 4.5):
        rbox((3.5, 0.3, 0.3), (0, -0.15, z), material(colour, 0.35), bevel=0.12)
    rbox((3.2, 0.1, 4.4), (0, -0.05, 2.25), material(INK, 0.6), bevel=0.04)


def seat_row(count=6, colour=RED):
    """A row of round cinema seats on a step."""
    rbox((count * 1.5 + 0.6, 2.2, 0.3), (0, 0, 0.15), material(LAVENDER, 0.6), bevel=0.1)
    for i in range(count):
        x = (i - (count - 1) / 2) * 1.5
        rbox((1.2, 1.1, 0.45), (x, 0, 0.8), material(colour, 0.5), bevel=0.2)
        rbox((1.2, 0.35, 1.3), (x, 0.5, 1.35), material(colour, 0.5), bevel=0.17)


def cinema_hall():
    """The cinema's hall: a carpeted floor with red aisles lit along their edges, walls with a dark wainscot under a
    golden rail and glowing sconces, and a big screen on a stage between pleated curtains under a scalloped valance.
    The posters hang on the side walls at y = 8, -1 and -10, between the sconces."""
    rbox((34, 47, 0.4), (0, -3.5, -0.2), material("5B3FB0", 0.8), bevel=0.1)
    rbox((34, 0.8, 12), (0, 20, 6), material(VIOLET, 0.7), bevel=0.3)
    rbox((34, 0.8, 12), (0, -27, 6), material(VIOLET, 0.7), bevel=0.3)
    gold, dark = material(YELLOW, 0.35, glow=0.3), material("3B2490", 0.7)
    lamp = material("FFE7A0", 0.2, glow=2.5)
    for side in (-1, 1):
        rbox((0.8, 47, 12), (side * 17, -3.5, 6), material("6D4BD6", 0.7), bevel=0.3)
        rbox((0.5, 46, 1.2), (side * 16.45, -3.5, 0.6), dark, bevel=0.15)
        rbox((0.6, 46, 0.25), (side * 16.4, -3.5, 1.3), gold, bevel=0.1)
        # The aisles, from the back wall to the stage, with small lights along their edges.
        rbox((3.2, 38, 0.08), (side * 10.5, -7.5, 0.04), material(RED, 0.75), bevel=0.03)
        for k in range(8):
            for edge in (-1.75, 1.75):
                ball(0.14, (side * 10.5 + edge, -25 + k * 5, 0.1), lamp, segments=6, occlusion=False)
        for y in (12.5, 3.5, -5.5, -14.5):
            cylinder(0.5, 0.9, (side * 16.25, y, 7.6), gold, top=0.8, segments=10, bevel=0.1)
            ball(0.45, (side * 16.25, y, 8.7), lamp, scale=(1, 1, 0.6), segments=10, occlusion=False)
        # Pleated curtains beside the screen.
        for k in range(4):
            cylinder(0.55, 11, (side * (11.6 + k * 0.95), 19.1, 0), material(RED, 0.6, glow=0.15), segments=8,
                     bevel=0.2)
    rbox((22, 0.3, 9), (0, 19.4, 6.2), material(WHITE, 0.3, glow=0.6), bevel=0.2)
    rbox((24, 3.2, 1.0), (0, 17.6, 0.5), material(INK, 0.6), bevel=0.3)
    rbox((24.3, 0.4, 0.25), (0, 16.05, 1.0), gold, bevel=0.1)
    rbox((27, 1.2, 1.3), (0, 19.0, 11.4), material(RED, 0.6, glow=0.15), bevel=0.5)
    for k in range(13):
        ball(0.85, (-12 + k * 2, 18.5, 10.6), material(RED, 0.6, glow=0.15), scale=(1, 0.6, 0.7), segments=8)
        ball(0.2, (-12 + k * 2, 18.0, 10.0), gold, segments=8)


def arcade(colour=SKY):
    """An arcade machine: a tall cabinet with a glowing screen, a stick and two buttons, a marquee on top."""
    rbox((2.2, 2.0, 4.8), (0, 0, 2.4), material(colour, 0.4), bevel=0.35)
    rbox((1.7, 0.3, 1.4), (0, -0.95, 3.3), material("1E1446", 0.25, glow=0.4), bevel=0.15)
    rbox((2.1, 1.0, 0.5), (0, -1.2, 2.1), material(INK, 0.5), bevel=0.2, turn=(-15, 0, 0))
    cylinder(0.08, 0.4, (-0.5, -1.3, 2.3), WHITE, segments=8)
    ball(0.18, (-0.5, -1.3, 2.75), RED, segments=12)
    for x, c in ((0.2, YELLOW), (0.65, GREEN)):
        cylinder(0.16, 0.14, (x, -1.3, 2.32), c, segments=12)
    rbox((2.4, 0.8, 0.9), (0, -0.5, 4.9), material(YELLOW, 0.3, glow=0.5), bevel=0.3)


def gameroom_hall():
    """The game room: a checkered floor with a round rug where the machines stand in an arc, and walls of violet and
    pink under a yellow rail, with a row of lit bulbs along their tops, stars and bolts on them."""
    rbox((36, 36, 0.4), (0, 0, -0.2), material("2E9AE0", 0.8), bevel=0.1)
    for i in range(6):
        for j in range(6):
            if (i + j) % 2 == 0:
                rbox((5.8, 5.8, 0.1), (-15 + i * 6, -15 + j * 6, 0.02), material("64C2FF", 0.7), bevel=0.02,
                     segments=1)
    cylinder(7.0, 0.08, (0, 0, 0.06), material(VIOLET, 0.6), bevel=0, segments=40)
    cylinder(5.6, 0.08, (0, 0, 0.1), material(LAVENDER, 0.6), bevel=0, segments=40)
    extrude(_star(2.6, 1.1), 0.08, (0, 0, 0.18), material(YELLOW, 0.5, glow=0.3), turn=(90, 0, 0))
    low, high, rail = material(VIOLET, 0.6, glow=0.15), material("FF8FC8", 0.6, glow=0.25), material(YELLOW, 0.4)
    bulbs = [material(colour, 0.2, glow=2.0) for colour in (RED, YELLOW, GREEN, SKY, PINK)]
    for side in range(4):
        turn = (0, 0, 90 * side)
        a = math.radians(90 * side)
        # Each wall is drawn as the one at +y, then turned about the middle.
        def at(x, y, z):
            return (x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a), z)
        rbox((36.8, 0.8, 4.4), at(0, 18, 2.2), low, bevel=0.3, turn=turn)
        rbox((36.8, 0.8, 6.6), at(0, 18, 7.7), high, bevel=0.3, turn=turn)
        rbox((36.8, 1.2, 0.5), at(0, 17.8, 4.5), rail, bevel=0.2, turn=turn)
        rbox((36.8, 1.3, 0.6), at(0, 17.8, 11.1), rail, bevel=0.2, turn=turn)
        for k in range(9):
            ball(0.42, at(-16 + k * 4, 17.2, 11.1), bulbs[(k + side) % 5], segments=10)
        for k in range(3):
            shape = _star(1.3, 0.55) if (k + side) % 2 == 0 else [(-0.5, 1.5), (0.6, 1.5), (0.1, 0.3), (0.8, 0.3),
                                                                  (-0.6, -1.5), (-0.1, -0.2), (-0.8, -0.2)]
            extrude(shape, 0.2, at(-10 + k * 10, 17.5, 7.8), material([YELLOW, ORANGE, SKY][k], 0.4, glow=0.4),
                    turn=turn)


def balloon():
    """A white balloon, tinted by the scene, on a string tied to a little weight."""
    ball(1.1, (0, 0, 7.2), material(WHITE, 0.25), scale=(1, 1, 1.15), segments=20)
    lathe([(0.0, 5.85), (0.22, 5.9), (0.0, 6.1)], (0, 0, 0), material(WHITE, 0.3), segments=10)
    cylinder(0.03, 5.8, (0, 0, 0.2), INK, segments=6)
    rbox((0.4, 0.4, 0.3), (0, 0, 0.15), material(PINK, 0.5), bevel=0.1)
