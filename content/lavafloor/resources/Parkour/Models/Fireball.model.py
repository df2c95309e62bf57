# A bat's fireball: a glowing orange ball 0.8 in radius with a yellow heart and a flickering crown of flame.
from shapes import ball, material

ball(0.8, (0, 0, 0), material("FF7A1A", 0.5, glow=0.7, name="Fire"), segments=12)
ball(0.5, (0, -0.35, 0.1), material("FFE45C", 0.4, glow=1.0, name="Heart"), segments=10)
for x, z, r in ((0, 0.75, 0.35), (0.4, 0.6, 0.25), (-0.4, 0.6, 0.25)):
    ball(r, (x, 0.15, z), material("FFB02E", 0.5, glow=0.8, name="Flame"), scale=(1, 1, 1.5), segments=8)
