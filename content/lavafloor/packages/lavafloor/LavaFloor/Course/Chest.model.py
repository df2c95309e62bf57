# A coin chest on the courses: a round-lidded wooden box held by gold straps, with a gold rim and a lock.
import math

from shapes import ball, material, piece, rbox, tube

WOOD = material("B8732E", 0.6, name="Wood")
GOLD = material("FFD23F", 0.3, name="Gold")


def strap_over_lid(x):
    """A strap over the round lid at `x`, following its curve from the front to the back."""
    across = math.sqrt(1 - x * x)
    points = [(x, -0.72 * across * math.cos(a), 1.2 + 0.57 * across * math.sin(a))
              for a in (math.pi * k / 8 for k in range(9))]
    tube(points, 0.06, GOLD, sides=6)


with piece("Chest"):
    # The planks' seams, painted darker across the box.
    rbox((2.0, 1.4, 1.2), (0, 0, 0.6), WOOD, bevel=0.15)
    for z in (0.42, 0.82):
        rbox((2.02, 1.42, 0.05), (0, 0, z), WOOD, bevel=0.02, segments=1, tint="8A5220")
    ball(1.0, (0, 0, 1.2), WOOD, scale=(1.0, 0.7, 0.55), dome=True, segments=20)
    rbox((2.08, 1.48, 0.16), (0, 0, 1.2), GOLD, bevel=0.06, segments=1)
    for x in (-0.62, 0.62):
        rbox((0.2, 1.46, 1.18), (x, 0, 0.6), GOLD, bevel=0.06, segments=1)
        strap_over_lid(x)
    # The lock on the front, over the lid's rim, and its keyhole.
    rbox((0.44, 0.14, 0.52), (0, -0.74, 1.08), GOLD, bevel=0.08, segments=1)
    ball(0.07, (0, -0.82, 1.12), GOLD, segments=8, tint="4A2A14")
