# The finish arch: two striped posts and a chequered banner over the line, 12 units wide.
from coarse import coarser
from shapes import cylinder, material, piece, rbox

POST = material("FFFFFF", 0.45, name="Post")
RED = material("EE3F57", 0.45, name="Red")
DARK = material("2B2B3A", 0.5, name="Dark")

with piece("Arch"):
    for s in (1, -1):
        cylinder(0.5, 8, (s * 6, 0, 0), POST, segments=16)
        for k in range(4):
            cylinder(0.54, 0.8, (s * 6, 0, 0.6 + k * 2), RED, segments=16)
    for i in range(12):
        for j in range(2):
            rbox((1.0, 0.3, 0.8), (-5.5 + i, 0, 7.0 + j * 0.8), DARK if (i + j) % 2 else POST, bevel=0.05)

coarser()
