# The cracked wall of the dragon's level: ten stone blocks in two staggered rows across 14, standing on the origin, in
# one material coloured by the shapes' tints.
from shapes import material, rbox

STONE = material("FFFFFF", 0.8, name="Stone")
for i in range(-2, 3):
    rbox((2.6, 1.0, 2.2), (i * 2.7, 0, 6.5), STONE, bevel=0.3, tint="A08C78" if i % 2 else "857366")
    rbox((2.6, 1.0, 2.2), (i * 2.7 + 1.35, 0, 4.2), STONE, bevel=0.3, tint="857366" if i % 2 else "A08C78")
