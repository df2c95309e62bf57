# A checkpoint of the parkour levels: a white post 5 high on a round foot with a pink pennant and a golden star on
# top, and "Aura", a glowing ring on the ground that the scene spins and shows once the checkpoint is reached.
from shapes import ball, cylinder, extrude, material, piece, torus

POST = material("FBF8FF", 0.5, name="Post")
FLAG = material("FF5C8A", 0.5, name="Flag")
STAR = material("FFD23F", 0.3, glow=0.4, name="Star")

cylinder(0.7, 0.35, (0, 0, 0), POST, segments=16)
cylinder(0.2, 5.0, (0, 0, 0.3), POST, segments=10)
extrude([(0.2, 4.9), (2.4, 4.45), (0.2, 3.7)], 0.16, (0, 0, 0), FLAG)
ball(0.42, (0, 0, 5.45), STAR, segments=12)
with piece("Aura"):
    torus(2.4, 0.18, (0, 0, 0.3), material("FFE45C", 0.4, glow=0.8, name="Aura"), segments=24, sides=6)
