# A gem of the parkour levels: a faceted, glowing sky-blue jewel about 2.4 high, its middle at the origin.
from shapes import lathe, material

lathe([(0.0, -1.25), (1.0, 0.1), (0.95, 0.45), (0.55, 0.85), (0.0, 0.9)], (0, 0, 0),
      material("36D2FF", 0.15, glow=0.35, name="Gem"), segments=8)
lathe([(0.0, 0.55), (0.35, 0.88), (0.0, 0.93)], (0, 0.05, 0.05), material("E8FBFF", 0.1, glow=0.8, name="Shine"),
      segments=6)
