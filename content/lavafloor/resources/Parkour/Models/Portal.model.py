# A portal of the parkour levels: a violet ring standing 3 in radius on a pair of stone feet, and two glowing rings
# inside ("Outer" and "Inner") that the scene turns. It stands on the origin, facing along -y.
import math

from shapes import ball, material, piece, rbox, torus

with piece("Outer", at=(0, 0, 3)):
    ring = material("FFFFFF", 0.35, name="Ring")
    torus(3.0, 0.4, (0, 0, 3), ring, turn=(90, 0, 0), segments=24, sides=8, tint="9B5CFF")
    for i in range(6):
        a = 2 * math.pi * i / 6
        for y in (-0.38, 0.38):
            ball(0.3, (3.0 * math.cos(a), y, 3 + 3.0 * math.sin(a)), ring, segments=8, tint="FFD23F")
with piece("Inner", at=(0, 0, 3)):
    torus(1.9, 0.26, (0, 0, 3), material("5CE1FF", 0.3, glow=0.8, name="Swirl"), turn=(90, 0, 0), segments=20,
          sides=6, scale=(1, 1, 0.9))
for s in (1, -1):
    rbox((1.2, 1.2, 0.7), (s * 2.5, 0, 0.35), material("B8A9D9", 0.7, name="Foot"), bevel=0.3)
