# The frame of a swinging axe: two wooden posts 9 high, 10 apart, and the beam between them, on the origin, in one
# material coloured by the shapes' tints.
from shapes import ball, cylinder, material, rbox

PAINT = material("FFFFFF", 0.65, name="Frame")
for x in (-5, 5):
    cylinder(0.4, 9.2, (x, 0, 0), PAINT, segments=10, tint="A0673F")
    ball(0.55, (x, 0, 9.2), PAINT, segments=10, tint="FFD23F")
rbox((10.6, 0.7, 0.7), (0, 0, 9), PAINT, bevel=0.25, tint="A0673F")
