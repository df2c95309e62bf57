# A swinging axe: its shaft hangs 6 below its pivot at the origin, and its blade ("Blade", the harmful part) is a
# shining half-moon at the end, with a red band and a round hub.
from shapes import ball, cylinder, extrude, material, piece

PAINT = material("FFFFFF", 0.55, name="Handle")
cylinder(0.22, 6.4, (0, 0, -6.4), PAINT, segments=8, tint="C98B55")
ball(0.45, (0, 0, 0), PAINT, segments=10, tint="FFD23F")
cylinder(0.3, 0.5, (0, 0, -6.0), PAINT, segments=8, tint="EE3F57")
with piece("Blade", at=(0, 0, -6.5)):
    outline = [(-1.6, -5.6), (-0.6, -6.0), (0.6, -6.0), (1.6, -5.6), (1.2, -6.6), (0.0, -7.6), (-1.2, -6.6)]
    extrude(outline, 0.35, (0, 0, 0), material("DCE3F0", 0.25, name="Steel"), turn=(0, 0, 90))
