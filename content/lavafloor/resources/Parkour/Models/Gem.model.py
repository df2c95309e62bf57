# A gem of the parkour levels: a faceted, glowing sky-blue jewel about 2.4 high, its middle at the origin.
from shapes import lathe, material

lathe([(0.0, -1.25), (1.0, 0.1), (0.95, 0.45), (0.55, 0.85), (0.0, 0.9)], (0, 0, 0),
      material("36D2FF", 0.15, glow=0.35, name="Gem"), segments=8)
