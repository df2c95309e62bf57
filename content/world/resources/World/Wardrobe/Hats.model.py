# The hats of the world's avatar, one part mesh each.
from wardrobe import HATS, hat

for kind in HATS:
    hat(kind)
