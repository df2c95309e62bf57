"""The pyramid's rooms and everything in them. One world unit is 150 units of a drawing."""

import random

from art import (
    GREEN, INK, ORANGE, RED, SKY, WHITE, YELLOW, ball, circle, darker, ellipse, emoji, glossy, gradient, group, lighter,
    line, mix, path, radial, rect, shadow, star, svg, text,
)
from kelvaro import emit

U = 150
SAND = "#E8B964"
STONE = "#C98E4B"
DEEP = "#8A5A2E"
GOLD = "#FFC93C"
BLUE = "#2E7BEA"
JADE = "#2FAE5C"
RUBY = "#E23B4E"
HIEROGLYPHS = ["ankh", "eye", "bird", "wave", "sun", "feather"]


def save(name, *arguments, **options):
    emit(f"{name}.svg", svg(*arguments, **options))


def glyph(kind, x, y, size, colour):
    """A carved sign, in one colour."""
    s = size
    if kind == "ankh":
        return line(f"M{x} {y - s * 0.1}V{y + s * 0.5}M{x - s * 0.3} {y}H{x + s * 0.3}", colour, s * 0.12) + ellipse(
            x, y - s * 0.3, s * 0.16, s * 0.22, "none", stroke=colour, stroke_width=s * 0.12)
    if kind == "eye":
        return line(f"M{x - s * 0.45} {y}Q{x} {y - s * 0.4} {x + s * 0.45} {y}Q{x} {y + s * 0.3} {x - s * 0.45} {y}"
                    f"M{x - s * 0.1} {y + s * 0.15}L{x - s * 0.25} {y + s * 0.5}", colour, s * 0.1) + circle(
            x, y, s * 0.12, colour)
    if kind == "bird":
        return path(f"M{x - s * 0.4} {y + s * 0.3}Q{x - s * 0.1} {y - s * 0.5} {x + s * 0.35} {y - s * 0.2}"
                    f"L{x + s * 0.1} {y}Q{x + s * 0.2} {y + s * 0.35} {x - s * 0.4} {y + s * 0.3}Z", colour)
    if kind == "wave":
        return line(f"M{x - s * 0.45} {y}" + "".join(
            f"q{s * 0.11} {-s * 0.2 * (1 if i % 2 == 0 else -1)} {s * 0.22} 0" for i in range(4)), colour, s * 0.1)
    if kind == "sun":
        return circle(x, y, s * 0.22, colour) + line(f"M{x - s * 0.45} {y + s * 0.35}H{x + s * 0.45}", colour, s * 0.1)
    return path(f"M{x} {y - s * 0.5}Q{x + s * 0.3} {y} {x} {y + s * 0.5}Q{x - s * 0.15} {y} {x} {y - s * 0.5}Z", colour)


def wall(name, tone, band):
    """A back wall of 32 by 14 units, its floor below 2.8 units under the middle."""
    width, height = 32 * U, 14 * U
    floor = (7 + 2.8) * U
    rng = random.Random(name)
    body = [rect(0, 0, width, floor, gradient(lighter(tone, 0.12), tone, darker(tone, 0.18)))]
    row = 0
    y = 0
    while y < floor:
        h = 150
        offset = 0 if row % 2 == 0 else 170
        x = -offset
        while x < width:
            w = rng.choice([300, 340, 380])
            shade = mix(tone, WHITE if rng.random() < 0.5 else DEEP, rng.uniform(0.02, 0.12))
            body.append(rect(x + 6, y + 6, w - 12, h - 12, shade, 18))
            x += w
        y += h
        row += 1
    # A painted band of signs, at the height of a child's eyes.
    band_y = 7 * U - 4.6 * U
    body.append(rect(0, band_y, width, 260, darker(band, 0.1)))
    body.append(rect(0, band_y + 14, width, 232, band))
    for index, x in enumerate(range(120, width, 260)):
        body.append(glyph(HIEROGLYPHS[index % len(HIEROGLYPHS)], x, band_y + 130, 150, "#FFF2C8"))
    body.append(rect(0, floor - 60, width, 60, darker(tone, 0.35)))
    body.append(rect(0, floor, width, height - floor, gradient(lighter(SAND, 0.1), darker(SAND, 0.25))))
    for index in range(40):
        x, y = rng.uniform(0, width), rng.uniform(floor + 60, height)
        body.append(ellipse(x, y, rng.uniform(40, 120), rng.uniform(8, 18), darker(SAND, 0.12), opacity=0.6))
    save(f"Wall{name}", width, height, *body, scale=0.32)


wall("Warrior", STONE, "#3E8ED0")
wall("Sphinx", "#C4934F", "#2FA58F")
wall("Sun", "#B98650", "#D2583C")
wall("Fountain", "#C79A58", "#3E8ED0")
wall("Secret", "#8E6A48", "#7440E8")
wall("Jewel", "#A97E4E", "#C8456B")

# A torch on a bracket: the flame lives in its own picture, so that it can flicker.
save("Torch", 200, 420, rect(80, 150, 40, 260, gradient("#7A4A22", "#4B2A12"), 16),
     glossy(40, 120, 120, 60, GOLD, radius=24, lip=8), rect(60, 300, 80, 26, GOLD, 10), pivot=(0.5, 0))
save("Flame", 220, 300, emoji("fire", 110, 150, 260), pivot=(0.5, 0.1))

# The warrior room.
door = [rect(0, 0, 560, 800, gradient("#A0703E", "#6E4622"), 40),
        rect(50, 50, 460, 750, gradient("#5B3A1E", "#3C2410"), 24),
        rect(80, 80, 190, 690, gradient("#9C6A38", "#7A4E26"), 16),
        rect(290, 80, 190, 690, gradient("#9C6A38", "#7A4E26"), 16),
        glyph("eye", 280, 260, 200, GOLD), ball(250, 470, 24, GOLD), ball(310, 470, 24, GOLD),
        glyph("ankh", 175, 600, 120, "#F3D17A"), glyph("ankh", 385, 600, 120, "#F3D17A")]
save("EntryDoor", 560, 800, *door, pivot=(0.5, 0))

statue = [
    shadow(300, 930, 230, 40),
    rect(120, 840, 360, 100, gradient("#D8C08A", "#9E8452"), 24),  # plinth
    path("M230 840L250 560H350L370 840Z", gradient("#3AA9A0", "#25746E")),  # kilt and legs
    rect(240, 700, 40, 140, "#C98E4B", 16), rect(320, 700, 40, 140, "#C98E4B", 16),
    path("M230 580L205 330Q300 300 395 330L370 580Z", gradient("#E2A65C", "#B67B3A")),  # chest
    rect(230, 560, 140, 36, GOLD, 12),
    line("M215 350Q150 450 170 560", "#C98E4B", 50),  # left arm down
    line("M385 350Q470 380 470 460", "#C98E4B", 50),  # right arm raised, an empty hand
    circle(470, 470, 34, "#C98E4B"),
    path("M230 250Q300 110 370 250L390 330H210Z", gradient("#3E6FD0", "#24408A")),  # headdress
    line("M232 260L214 330M368 260L386 330", GOLD, 14),
    ellipse(300, 240, 62, 74, "#D99A55"),
    ellipse(278, 232, 10, 13, INK), ellipse(322, 232, 10, 13, INK),
    line("M282 272Q300 282 318 272", "#7A3B20", 8),
    rect(264, 160, 72, 30, GOLD, 10),
    circle(300, 400, 44, "#7A5531"),  # the empty setting of the amulet
]
save("Statue", 600, 960, *statue, pivot=(0.5, 0))


def spear(width, height, turn=0):
    shaft = line(f"M{width / 2} {height * 0.2}V{height * 0.98}", "#8A5A2E", width * 0.16)
    head = path(f"M{width / 2} 0L{width * 0.85} {height * 0.22}L{width / 2} {height * 0.3}L{width * 0.15} {height * 0.22}Z",
                gradient("#F4F7FF", "#A9B4C8"))
    band = rect(width * 0.3, height * 0.28, width * 0.4, height * 0.05, GOLD, 6)
    tassel = rect(width * 0.34, height * 0.33, width * 0.32, height * 0.05, RED, 6)
    return group(shaft, head, band, tassel, turn=turn)


save("StatueSpear", 120, 720, spear(120, 720))
save("Spear", 160, 900, spear(160, 900))


def amulet(colour, creature, size=300):
    """A round stone of one colour with its creature, in a gold rim."""
    c = size / 2
    return (shadow(c, size * 0.96, size * 0.36, size * 0.07) + circle(c, c, size * 0.46, gradient(GOLD, "#C98A1A"))
            + circle(c, c, size * 0.38, radial(lighter(colour, 0.45), colour, darker(colour, 0.3), x=0.4, y=0.35))
            + emoji(creature, c, c, size * 0.5)
            + ellipse(c - size * 0.14, c - size * 0.2, size * 0.1, size * 0.05, WHITE, opacity=0.55))


def socket(colour, creature, size=300):
    """Where an amulet goes: the same shape and colour, dark and hollow."""
    c = size / 2
    return (circle(c, c, size * 0.46, darker(colour, 0.45)) + circle(c, c, size * 0.38, darker(colour, 0.25))
            + emoji(creature, c, c, size * 0.5, opacity=0.35))


STONES = {"Bird": (BLUE, "bird"), "Hippo": (JADE, "hippopotamus"), "Gnu": (RUBY, "water-buffalo")}
for name, (colour, creature) in STONES.items():
    save(f"{name}Amulet", 300, 300, amulet(colour, creature))

brick = [rect(0, 0, 420, 220, gradient("#D9A25E", "#A8733C"), 22), rect(18, 18, 384, 184, "none", 16,
         stroke="#FFE3A6", stroke_width=6, opacity=0.6), glyph("eye", 210, 110, 120, "#8A5A2E")]
save("LooseBrick", 420, 220, *brick)
niche = [rect(0, 0, 460, 260, "#3C2410", 30), rect(20, 20, 420, 220, gradient("#5B3A1E", "#2A180A"), 24)]
niche += [group(socket(colour, creature, 120), x=40 + 135 * i, y=70) for i, (colour, creature) in enumerate(STONES.values())]
save("Niche", 460, 260, *niche)

# The sphinx room.
sphinx = [
    shadow(520, 600, 480, 50),
    path("M80 600Q60 430 200 400L620 380Q700 380 720 460L740 600Z", gradient("#F1C878", "#C99445")),  # body
    path("M40 600Q30 540 110 540L300 545Q330 580 300 600Z", gradient("#E7B866", "#B98336")),  # fore paws
    path("M720 600Q760 520 860 520Q930 540 900 600Z", "#C99445"),
    line("M740 470Q860 430 900 330", "#C99445", 40),  # tail
    path("M120 420L150 160Q240 60 330 160L360 420Z", gradient("#3E6FD0", "#24408A")),  # headdress
    line("M150 200L130 420M330 200L350 420", GOLD, 16),
    line("M160 260H320M155 320H325M150 380H330", GOLD, 10, opacity=0.8),
    ellipse(240, 230, 78, 92, "#E7B162"),
    ellipse(214, 222, 12, 15, INK), ellipse(266, 222, 12, 15, INK),
    line("M210 275Q240 290 270 275", "#7A3B20", 9),
    rect(222, 300, 36, 60, GOLD, 10),
    rect(200, 120, 80, 30, GOLD, 12), circle(240, 112, 22, RED),
]
save("Sphinx", 960, 640, *sphinx, pivot=(0.5, 0))

frame = [rect(0, 0, 520, 820, gradient("#B57F45", "#7E5228"), 40), rect(60, 70, 400, 750, "#24140A", 20),
         rect(60, 70, 400, 750, radial(("#FFE7A0", 0.55), ("#FFB84A", 0.2), ("#000000", 0), y=0.6))]
frame += [glyph("sun", 260, 36, 90, GOLD)]
save("SphinxDoorFrame", 520, 820, *frame, pivot=(0.5, 0))
slab = [rect(0, 0, 400, 750, gradient("#A9773F", "#7C4F24"), 16)]
slab += [rect(20, 20 + 180 * i, 360, 160, "none", 12, stroke="#E8B964", stroke_width=6, opacity=0.5) for i in range(4)]
slab += [glyph("ankh", 200, 110 + 180 * i, 100, "#F3D17A") for i in range(4)]
save("SphinxDoor", 400, 750, *slab, pivot=(0.5, 0))

scroll = [rect(40, 20, 520, 320, gradient("#FFF1C8", "#EBCB86"), 12),
          circle(40, 180, 40, "#C9A460"), circle(560, 180, 40, "#C9A460"),
          rect(20, 0, 40, 360, gradient("#B98A44", "#8A5A2E"), 18), rect(540, 0, 40, 360, gradient("#B98A44", "#8A5A2E"), 18),
          emoji("globe-showing-europe-africa", 140, 110, 100), emoji("water-wave", 300, 110, 100), emoji("crown", 460, 110, 100),
          emoji("scroll", 140, 250, 100), emoji("sun-with-face", 300, 250, 100), glyph("eye", 460, 250, 110, DEEP)]
save("Papyrus", 600, 360, *scroll)


def landscape(width, height, warm):
    sky = gradient("#9AD7FF", "#E9F7FF") if not warm else gradient("#5FC0FF", "#FFE9A8")
    ground = gradient("#FFFFFF", "#CFE6F5") if not warm else gradient("#7ED957", "#3FA34D")
    parts = [rect(0, 0, width, height, sky), path(f"M0 {height * 0.62}Q{width * 0.3} {height * 0.5} {width * 0.55} {height * 0.64}"
                                               f"T{width} {height * 0.58}V{height}H0Z", ground)]
    if warm:
        parts += [emoji("castle", width * 0.5, height * 0.55, height * 0.45), emoji("sun", width * 0.8, height * 0.2, height * 0.3)]
    else:
        parts += [emoji("snow-capped-mountain", width * 0.3, height * 0.5, height * 0.5),
                  emoji("castle", width * 0.65, height * 0.58, height * 0.38)]
        parts += [circle(random.uniform(0, width), random.uniform(0, height), random.uniform(5, 10), WHITE, opacity=0.9)
                  for _ in range(30)]
    return parts


def window(name, width, height, warm=False):
    inner = landscape(width - 60, height - 60, warm)
    save(name, width, height, rect(0, 0, width, height, gradient("#B57F45", "#7E5228"), 30),
         group(*inner, x=30, y=30), rect(30, 30, width - 60, height - 60, "none", 10, stroke="#5B3A1E", stroke_width=10),
         line(f"M{width / 2} 30V{height - 30}", "#7E5228", 16))


window("FrozenWindow", 480, 360)
heap = [ellipse(330, 260, 320, 120, gradient("#F2CF86", "#C99445")), ellipse(260, 200, 200, 110, "#EBC273"),
        ellipse(420, 215, 160, 90, "#E2B867"), ellipse(330, 150, 120, 70, "#F2CF86")]
save("SandHeap", 660, 380, *heap, pivot=(0.5, 0.15))
save("SandRemains", 660, 380, ellipse(120, 300, 110, 40, "#E2B867"), ellipse(560, 300, 100, 36, "#E2B867"),
     pivot=(0.5, 0.15))
stairs = [ellipse(330, 240, 260, 100, "#1E1008")] + [rect(140 + 20 * i, 190 + 28 * i, 380 - 40 * i, 24, darker(SAND, 0.2 + 0.1 * i), 8) for i in range(5)]
save("Stairs", 660, 380, *stairs, pivot=(0.5, 0.15))
save("Carpet", 1500, 300, path("M100 0H1400L1500 300H0Z", gradient("#D2583C", "#8E2F22")),
     path("M180 40H1320L1390 260H110Z", "none", stroke=GOLD, stroke_width=14))

# The sun room.
save("SkyWindowFrame", 1000, 760, rect(0, 0, 1000, 760, gradient("#B57F45", "#6E4622"), 90),
     rect(60, 60, 880, 640, "#24140A", 50))
save("FrozenSky", 860, 620, *landscape(860, 620, False))
save("WarmSky", 860, 620, *landscape(860, 620, True))
save("Snowflake", 300, 300, circle(150, 150, 140, radial(("#FFFFFF", 0.9), ("#BFE6FF", 0.5), ("#BFE6FF", 0))), emoji("snowflake", 150, 150, 200))
save("Rain", 300, 300, circle(150, 150, 140, radial(("#FFFFFF", 0.9), ("#9FD2FF", 0.5), ("#9FD2FF", 0))), emoji("cloud-with-rain", 150, 150, 210))
save("Sun", 300, 300, circle(150, 150, 140, radial(("#FFF6B0", 0.95), ("#FFD23F", 0.5), ("#FFD23F", 0))), emoji("sun", 150, 150, 210))
save("Pedestal", 360, 120, glossy(0, 10, 360, 80, GOLD, radius=30, lip=10))


def rope(name, tag_emoji):
    rope_line = "".join(line(f"M60 {y}L40 {y + 40}", "#8A5A2E", 14) for y in range(0, 1500, 40))
    body = [rect(36, 0, 48, 1540, gradient("#E8B964", "#B98A44", across=True), 20), rope_line,
            ellipse(60, 1560, 56, 70, gradient(GOLD, "#C98A1A"))]
    if tag_emoji:
        body += [circle(60, 1680, 70, gradient("#FFF1C8", "#F3C66A")), emoji(tag_emoji, 60, 1680, 110)]
    save(name, 120, 1760, *body, pivot=(0.5, 0.05))


rope("RopeLeft", "sun")
rope("RopeRight", None)

# The fountain room.
fountain = [shadow(340, 560, 320, 40), path("M40 380H640L600 560H80Z", gradient("#D9C7A0", "#A2875A")),
            rect(20, 340, 640, 60, gradient("#EADBB8", "#BFA474"), 24), rect(280, 120, 120, 230, gradient("#E2D2AC", "#A98E60"), 20),
            ellipse(340, 120, 150, 40, gradient("#EADBB8", "#BFA474")), ball(340, 70, 44, "#E2D2AC"),
            path("M90 380Q340 440 590 380", "none", stroke="#8C7448", stroke_width=10)]
save("Fountain", 680, 600, *fountain, pivot=(0.5, 0))
save("Water", 600, 280, ellipse(300, 60, 290, 40, gradient(("#7FD3FF", 0.9), ("#2494F2", 0.9))),
     line("M300 0Q360 -120 420 40", "#9FE0FF", 22, opacity=0.85), line("M300 0Q240 -120 180 40", "#9FE0FF", 22, opacity=0.85),
     pivot=(0.5, 0.8))
save("Plant", 300, 420, emoji("wilted-flower", 150, 160, 300), rect(70, 280, 160, 140, gradient("#D2583C", "#8E2F22"), 20), pivot=(0.5, 0))
save("GreenPlant", 300, 420, emoji("potted-plant", 150, 210, 400), pivot=(0.5, 0))
save("Footprints", 520, 200, *[emoji("footprints", 90 + 170 * i, 100 + (20 if i % 2 else -20), 150, turn=80) for i in range(3)])
shovel = [line("M80 40V560", "#8A5A2E", 36), rect(40, 20, 80, 40, "#6E4622", 14),
          path("M20 560H140L150 700Q80 800 10 700Z", gradient("#E3E8F2", "#8E99AE")), rect(60, 540, 40, 40, GOLD, 8)]
save("Shovel", 160, 800, *shovel)
save("FountainDoor", 520, 820, *frame, pivot=(0.5, 0))

# The secret room.
chest = [shadow(300, 430, 290, 40), rect(20, 150, 560, 280, gradient("#A86A30", "#6E4018"), 30),
         rect(20, 200, 560, 30, GOLD), rect(20, 360, 560, 30, GOLD), rect(250, 150, 100, 280, GOLD, 10),
         rect(130, 240, 120, 110, "#5B3A1E", 20), rect(350, 240, 120, 110, "#5B3A1E", 20)]
save("Chest", 600, 460, *chest, pivot=(0.5, 0))
save("ChestLid", 600, 200, path("M20 200V90Q300 -40 580 90V200Z", gradient("#B87A3A", "#7A4A20")), rect(20, 170, 560, 30, GOLD),
     rect(250, 60, 100, 140, GOLD, 10), pivot=(0.5, 0))
save("ChestInside", 560, 120, rect(0, 0, 560, 120, radial(("#FFE7A0", 0.9), ("#6E4018", 1)), 20), pivot=(0.5, 0))
save("Hook", 360, 360, circle(180, 180, 170, radial(("#FFF3B0", 0.6), ("#FFD23F", 0))), emoji("hook", 180, 180, 300))
save("Rack", 900, 120, glossy(0, 20, 900, 60, "#8A5A2E", radius=20, lip=10), ball(200, 30, 26, GOLD), ball(700, 30, 26, GOLD))
carving = [rect(0, 0, 560, 360, gradient("#E9C98A", "#B98A44"), 30), rect(24, 24, 512, 312, "none", 20, stroke="#8A5A2E", stroke_width=8),
           text("x", 170, 170, 220, "#7A3B20", weight=700), text("=", 390, 170, 220, "#7A3B20", weight=700),
           emoji("sparkles", 500, 60, 90)]
save("Carving", 560, 360, *carving)

# The jewel box.
box = [rect(0, 0, 1400, 900, gradient("#B57F45", "#6E4622"), 60), rect(40, 40, 1320, 820, gradient("#5B3A1E", "#2A180A"), 44)]
box += [group(socket(colour, creature, 340), x=130 + 400 * i, y=400) for i, (colour, creature) in enumerate(STONES.values())]
box += [rect(560, 90, 280, 260, "#1E1008", 30)]
save("JewelBox", 1400, 900, *box)
save("BoxDoor", 300, 280, rect(0, 0, 300, 280, gradient("#D9A25E", "#8A5A2E"), 30), glyph("ankh", 150, 140, 160, GOLD),
     ball(250, 140, 20, GOLD))
save("PowerStone", 260, 240, circle(130, 120, 115, radial(("#FFF6B0", 0.9), ("#B88CFF", 0.6), ("#B88CFF", 0))),
     star(130, 120, 70, "#B88CFF"), star(130, 120, 40, WHITE))
plaque = [rect(0, 0, 700, 300, gradient("#E9C98A", "#B98A44"), 40), rect(20, 20, 660, 260, "none", 30, stroke="#8A5A2E", stroke_width=8),
          emoji("smiling-face-with-horns", 150, 150, 200), text("Drovak", 440, 150, 110, "#5B2A1E", weight=700)]
save("Plaque", 700, 300, *plaque)
