# The accessories of the world's avatar, one part mesh each.
from accessories import BACK_ACCESSORIES, HEAD_ACCESSORIES, WAIST_ACCESSORIES, back, head, waist

for kind in HEAD_ACCESSORIES:
    head(kind)
for kind in BACK_ACCESSORIES:
    back(kind)
for kind in WAIST_ACCESSORIES:
    waist(kind)
