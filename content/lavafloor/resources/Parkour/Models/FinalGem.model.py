# The final gem of the dragon's level: a big faceted pink jewel, twice a gem's size, its middle at the origin.
from shapes import lathe, material

lathe([(0.0, -2.5), (2.0, 0.2), (1.9, 0.9), (1.1, 1.7), (0.0, 1.8)], (0, 0, 0),
      material("FF4FD8", 0.15, glow=0.45, name="Gem"), segments=10)
