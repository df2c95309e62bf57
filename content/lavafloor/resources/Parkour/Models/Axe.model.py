# A swinging axe: its shaft hangs 6 below its pivot at the origin, and its blade ("Blade", the harmful part) is a
# shining half-moon at the end, with a red band and a round hub.
from shapes import ball, cylinder, extrude, material, piece

cylinder(0.22, 6.4, (0, 0, -6.4), material("C98B55", 0.6, name="Shaft"), segments=8)
ball(0.45, (0, 0, 0), material("FFD23F", 0.4, name="Hub"), segments=10)
cylinder(0.3, 0.5, (0, 0, -6.0), material("EE3F57", 0.5, name="Band"), segments=8)
with piece("Blade", at=(0, 0, -6.5)):
    outline = [(-1.6, -5.6), (-0.6, -6.0), (0.6, -6.0), (1.6, -5.6), (1.2, -6.6), (0.0, -7.6), (-1.2, -6.6)]
    extrude(outline, 0.35, (0, 0, 0), material("DCE3F0", 0.25, name="Steel"),
            turn=(0, 0, 90))
