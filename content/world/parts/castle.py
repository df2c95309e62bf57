"""The castle's hall: a round court of checked tiles inside pink walls with battlements, four towers with pointed
roofs and flags, and banners; z up, the court's floor at 0."""

import math

from shapes import (CREAM, INK, LAVENDER, ORANGE, PINK, RED, SKY, VIOLET, WHITE, YELLOW, ball, cylinder, disc,
                    extrude, material, rbox)


def castle_hall(radius=24.0, height=8.0):
    stone = material("FFC9E0", 0.7, glow=0.3)
    trim = material(WHITE, 0.5)
    cylinder(radius + 30, 0.4, (0, 0, -0.6), material("8FD16A", 0.8), segments=32)
    cylinder(radius, 0.5, (0, 0, -0.5), material(CREAM, 0.6), segments=48, bevel=0.05)
    for ring in range(1, 4):
        r = ring * radius / 4
        for k in range(6 * ring):
            a = 2 * math.pi * (k + 0.5 * (ring % 2)) / (6 * ring)
            disc(1.4, (r * math.cos(a), r * math.sin(a), 0), material([LAVENDER, SKY, PINK][(k + ring) % 3], 0.55),
                 segments=12, height=0.05)
    disc(4.5, (0, 0, 0), material(VIOLET, 0.5), segments=32, height=0.06)
    sides = 20
    for k in range(sides):
        a = 2 * math.pi * (k + 0.5) / sides
        x, y = (radius + 0.8) * math.cos(a), (radius + 0.8) * math.sin(a)
        turn = (0, 0, math.degrees(a) + 90)
        rbox((2 * math.pi * (radius + 0.8) / sides + 0.3, 1.6, height), (x, y, height / 2), stone, bevel=0.2, turn=turn)
        rbox((1.6, 1.8, 1.2), (x, y, height + 0.6), trim, bevel=0.2, turn=turn)
        if k % 5 == 2:
            banner = [(-1.0, 0), (1.0, 0), (1.0, -3.2), (0, -4.0), (-1.0, -3.2)]
            bx, by = radius * math.cos(a), radius * math.sin(a)
            extrude(banner, 0.15, (bx, by, height - 0.6), material([RED, VIOLET, ORANGE, SKY][k % 4], 0.5),
                    turn=(0, 0, math.degrees(a) + 90))
            extrude([(0, 0.5), (0.45, -0.3), (-0.45, -0.3)], 0.1, (bx * 0.99, by * 0.99, height - 2.2), YELLOW,
                    turn=(0, 0, math.degrees(a) + 90))
    for k in range(4):
        a = 2 * math.pi * (k + 0.5) / 4
        x, y = (radius + 1.5) * math.cos(a), (radius + 1.5) * math.sin(a)
        cylinder(3.2, height + 6, (x, y, 0), stone, segments=18)
        cylinder(3.6, 0.8, (x, y, height + 6), trim, segments=18)
        cylinder(3.4, 5.0, (x, y, height + 6.8), material(VIOLET, 0.45), top=0.2, segments=18)
        ball(0.4, (x, y, height + 12.0), YELLOW, segments=10)
        cylinder(0.08, 2.4, (x, y, height + 12.2), INK, segments=6)
        extrude([(0, 0), (1.6, -0.4), (0, -0.9)], 0.06, (x, y, height + 14.5), RED)
