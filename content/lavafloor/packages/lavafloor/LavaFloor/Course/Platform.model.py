# A floating platform of the race courses: a rock with a soft top, 8 units across and 2 deep, its top at height 0. The
# scenes tint the top with each course's colour. What the racers stand on is the platform's solid outline, a model of
# its own.
from shapes import ball, cylinder, material, piece

ROCK = material("6B4A3F", 0.8, name="Rock")
TOP = material("F4F4F4", 0.55, name="Top")

with piece("Rock"):
    cylinder(4.0, 1.6, (0, 0, -1.9), ROCK, top=3.7, segments=20)
    ball(3.2, (0, 0, -1.9), ROCK, scale=(1, 1, 0.45), segments=16)
with piece("Top"):
    # Fine enough that the rim of the wide start platform, close to the camera, looks round; open below, where the rock
    # stands and nobody looks.
    cylinder(4.1, 0.45, (0, 0, -0.45), TOP, segments=32, bottom=False)
