# The frame of a swinging axe: two wooden posts 9 high, 10 apart, and the beam between them, on the origin.
from shapes import ball, cylinder, material, rbox

WOOD = material("A0673F", 0.7, name="Wood")
for x in (-5, 5):
    cylinder(0.4, 9.2, (x, 0, 0), WOOD, segments=10)
    ball(0.55, (x, 0, 9.2), material("FFD23F", 0.4, name="Knob"), segments=10)
rbox((10.6, 0.7, 0.7), (0, 0, 9), WOOD, bevel=0.25)
