# A checkpoint of the parkour levels: a white post 5 high on a round foot with a pink pennant and a golden star on
# top, and "Aura", a glowing ring on the ground that the scene spins and shows once the checkpoint is reached. The
# post's shapes share one material, coloured by their tints.
from shapes import ball, cylinder, extrude, material, piece, torus

PAINT = material("FFFFFF", 0.45, name="Post")

cylinder(0.7, 0.35, (0, 0, 0), PAINT, segments=16, tint="FBF8FF")
cylinder(0.2, 5.0, (0, 0, 0.3), PAINT, segments=10, tint="FBF8FF")
extrude([(0.2, 4.9), (2.4, 4.45), (0.2, 3.7)], 0.16, (0, 0, 0), PAINT, tint="FF5C8A")
ball(0.42, (0, 0, 5.45), PAINT, segments=12, tint="FFD23F")
with piece("Aura"):
    torus(2.4, 0.18, (0, 0, 0.3), material("FFE45C", 0.4, glow=0.8, name="Aura"), segments=24, sides=6)
