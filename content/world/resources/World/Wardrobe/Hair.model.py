# The hair styles of the world's avatar, one part mesh each.
from wardrobe import HAIR_STYLES, hair

for style in HAIR_STYLES:
    hair(style)
