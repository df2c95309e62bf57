# A floating platform of the race courses: a rock with a soft top, 8 units across and 2 deep, its top at height 0. The
# scenes tint the top with each course's colour.
from shapes import ball, cylinder, material, piece

ROCK = material("6B4A3F", 0.8, name="Rock")
TOP = material("F4F4F4", 0.55, name="Top")


def rock(segments):
    cylinder(4.0, 1.6, (0, 0, -1.9), ROCK, top=3.7, segments=segments)
    ball(3.2, (0, 0, -1.9), ROCK, scale=(1, 1, 0.45), segments=16)


def top(segments, bottom=True):
    cylinder(4.1, 0.45, (0, 0, -0.45), TOP, segments=segments, bottom=bottom)


with piece("Rock"):
    rock(20)
with piece("Top"):
    # Fine enough that the rim of the wide start platform, close to the camera, looks round; open below, where the rock
    # stands and nobody looks.
    top(32, bottom=False)
# What the racers stand on and bump into, never drawn: its outline stays as it is whatever the drawn one becomes, since
# the bots' jumps from platform to platform are tuned on it. Closed below: with its underside open, the child placed on
# a course's first platform at the start of a round fell through it.
with piece("Solid"):
    rock(20)
    top(24)
