# The avatar's faces: one sheet over the front of the head showing a tile of the face atlas; the catalogue's "_Offset"
# picks which.
import math

from faces import SPAN, atlas
from rig import HEAD_CENTRE, HEAD_RADIUS, only, part
from textures import pictured, sheet

# The head's round, as avatar.head makes it, and how far the sheet floats over it.
AXES = (HEAD_RADIUS, HEAD_RADIUS * 0.93, HEAD_RADIUS * 0.92)
LIFT = 0.025


def front_of_head(x, z):
    a, b, c = (axis + LIFT for axis in AXES)
    inside = 1 - (x / a) ** 2 - ((z - HEAD_CENTRE.z) / c) ** 2
    return HEAD_CENTRE.y - b * math.sqrt(max(inside, 0.0))


paint = pictured("FaceAtlas", atlas(), clear=True, rough=0.3)
with part("Face", ["Head"]), only("Head"):
    # The top-left tile; the offset moves the picture to the others.
    sheet(front_of_head, SPAN, (0, 0.75, 0.25, 1.0), paint, columns=14, rows=14, occlusion=False)
