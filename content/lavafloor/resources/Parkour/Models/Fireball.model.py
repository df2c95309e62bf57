# A bat's fireball: a glowing orange ball 0.8 in radius with a flickering crown of flame, in one glowing material.
from shapes import ball, material

FIRE = material("FF6A1A", 0.5, glow=0.55, name="Fire")
ball(0.8, (0, 0, 0), FIRE, segments=12)
for x, z, r in ((0, 0.75, 0.35), (0.4, 0.6, 0.25), (-0.4, 0.6, 0.25)):
    ball(r, (x, 0.15, z), FIRE, scale=(1, 1, 1.5), segments=8, tint="FFD27A")
