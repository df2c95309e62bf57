# What the racers stand on and bump into on a course platform, never drawn. Its outline stays as it is whatever the drawn
# one becomes, since the bots' jumps from platform to platform are tuned on it.
from shapes import ball, cylinder, material, piece

SOLID = material("808080", 0.8, name="Solid")

with piece("Rock"):
    cylinder(4.0, 1.6, (0, 0, -1.9), SOLID, top=3.7, segments=20)
    ball(3.2, (0, 0, -1.9), SOLID, scale=(1, 1, 0.45), segments=16)
with piece("Top"):
    # Closed below: with its underside open, the child placed on a course's first platform at the start of a round fell
    # through it.
    cylinder(4.1, 0.45, (0, 0, -0.45), SOLID, segments=24)
