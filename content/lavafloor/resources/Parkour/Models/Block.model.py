# A block of the parkour courses, 8 across and 8 deep, its middle at the origin and its cushion's top at 1.3: a soft-edged toy brick with a
# cushioned top. The scenes stretch it to each block's size and paint the side ("Side") and the top ("Top") in each
# level's colours.
from shapes import material, piece, rbox

SIDE = material("FFFFFF", 0.6, name="Side")
TOP = material("FFFFFF", 0.5, name="Top")

with piece("Side"):
    rbox((8, 8, 1.9), (0, 0, -0.05), SIDE, bevel=0.45)
with piece("Top"):
    rbox((7.7, 7.7, 0.5), (0, 0, 1.05), TOP, bevel=0.24)
