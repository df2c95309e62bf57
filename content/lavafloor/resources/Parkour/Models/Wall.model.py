# The cracked wall of the dragon's level: five stacked stone blocks across 14, 2.2 high, standing on the origin.
from shapes import material, rbox

STONE = material("A08C78", 0.8, name="Stone")
DARK = material("857366", 0.8, name="Crack")
for i in range(-2, 3):
    rbox((2.6, 1.0, 2.2), (i * 2.7, 0, 6.5), STONE if i % 2 else DARK, bevel=0.3)
    rbox((2.6, 1.0, 2.2), (i * 2.7 + 1.35, 0, 4.2), DARK if i % 2 else STONE, bevel=0.3)
