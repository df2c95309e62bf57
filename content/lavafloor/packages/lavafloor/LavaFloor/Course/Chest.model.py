# A coin chest on the courses: a round-lidded wooden box with gold bands.
from shapes import ball, material, piece, rbox

WOOD = material("B8732E", 0.6, name="Wood")
GOLD = material("FFD23F", 0.3, name="Gold")

with piece("Chest"):
    rbox((2.0, 1.4, 1.2), (0, 0, 0.6), WOOD, bevel=0.15)
    ball(1.0, (0, 0, 1.2), WOOD, scale=(1.0, 0.7, 0.55), dome=True)
    rbox((2.1, 0.2, 1.3), (0, -0.62, 0.7), GOLD, bevel=0.05)
    ball(0.18, (0, -0.72, 1.05), GOLD)
