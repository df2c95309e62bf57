"""The wild islands: the slime's swamp, the mine, the desert, the snakes' jungle, the volcano and the dinosaurs' valley."""

import math

from art import *

from .pieces import *
from .stage import planted, standing

SLIME = "#6FE03C"


def _slime(size, colour):
    body = "M-200 -30C-215 -190 -120 -330 -10 -340C0 -372 30 -392 56 -384C36 -368 36 -350 44 -334C150 -300 215 -170 200 -30C250 -14 230 26 170 22C130 46 70 30 30 34C-30 52 -90 30 -140 28C-220 40 -255 -8 -200 -30Z"
    shine = line("M-150 -190Q-128 -262 -70 -292", WHITE, 22, opacity=0.65) + circle(-162, -146, 11, WHITE, opacity=0.65)
    specks = (circle(x, y, radius, WHITE, opacity=0.25) for x, y, radius in ((130, -60, 20), (160, -110, 10), (-130, -30, 14), (100, -250, 13)))
    fill = radial(lighter(colour, 0.5), colour, darker(colour, 0.22), x=0.42, y=0.35, radius=0.7)
    return group(shadow(0, 20, 280), path(body, fill), shine, *specks, face(0, -160, 1.25), scale=size)


def _toadstool(height, colour):
    cap = "M-130 0C-130 -150 130 -150 130 0Q0 40 -130 0Z"
    spots = clipped(cap, *(ellipse(x, y, radius, radius * 0.8, WHITE, opacity=0.85) for x, y, radius in ((-70, -50, 26), (10, -86, 22), (76, -36, 28), (-6, -18, 15))))
    stem = path(f"M-38 0Q-16 {-height / 2} -26 {-height}H26Q20 {-height / 2} 38 0Q0 16 -38 0Z", rounded("#FFF0D6"))
    return shadow(0, 4, 90) + stem + group(path(cap, lit(colour)), spots, y=-height, scale=0.45 + height / 520)


def slime(island):
    island.still(ground("#A97BF7", "#5B36B8", "#E6D8FF", seed=2, drip=28, tufts=False), pool(0, 20, 330, SLIME, "#7A4BDB", 1), pool(-400, 70, 70, "#FF8AD0", "#7A4BDB"))
    island.add(_toadstool(300, "#F5559F"), -380, -70, sway=2.5, period=4)
    island.add(_toadstool(150, ORANGE), -500, 0, sway=3.5)
    island.add(_toadstool(250, TEAL), 390, -70, sway=2.5, period=3.6)
    island.add(_slime(1.3, SLIME), 0, -10, pulse=0.035, sway=1.5, period=1.7)
    island.plant("alembic", 470, 56, 180)
    island.add(_slime(0.36, "#FF7AC0"), -330, 96, bob=10, pulse=0.07, period=0.9)
    island.add(_slime(0.3, "#45C3FF"), 320, 116, bob=9, pulse=0.07, period=1.1)
    island.effect("bubbles", 0, -160)


def _peak(x, y, width, height, colour, cap):
    """A mountain with a shaded side, and a cap of snow or moss."""
    outline = "M-100 0C-80 -30 -46 -70 -16 -95Q0 -106 16 -95C46 -70 80 -30 100 0Q0 14 -100 0Z"
    shade = path("M4 -104L18 -66L6 -48L34 -24L24 12H110V-104Z", darker(colour, 0.3), opacity=0.45)
    cover = path("M-60 -110H60V-66Q42 -54 32 -68Q22 -52 8 -66Q-6 -52 -18 -68Q-32 -54 -60 -66Z", cap)
    return tag("g", path(outline, lit(colour)), clipped(outline, cover, shade), transform=f"translate({x} {y}) scale({width / 100} {height / 100})")


def mine(island):
    rails = "M-380 92H380"
    island.still(ground("#7BD148", "#9B6A4A", seed=5), path(blob(430, 66, 2, y=70), "#E2B777"), path(rails, "none", stroke="#8A5429", stroke_width=52, stroke_dasharray="18 22"), line("M-385 78H385M-390 106H390", "#E6E9F5", 9))
    island.still(
        _peak(-260, -70, 230, 400, "#A48BD8", WHITE),
        _peak(270, -70, 220, 350, "#A48BD8", WHITE),
        shadow(0, -10, 400, 60),
        _peak(0, -24, 350, 610, "#8D72CC", WHITE),
        arch(0, 14, 210, 250, radial("#FFB23F", "#6B2F6E", "#2B1657", y=0.95, radius=0.85)),
        crystals(0, -6, 0.7, YELLOW),
        *(rect(x, -220, 42, 240, rounded(WOOD), 10) for x in (-136, 94)),
        rect(-162, -256, 324, 52, lit(WOOD), 14),
        *(circle(x, -230, 7, "#FFE3A1") for x in (-115, 115)),
        emoji("pick", 0, -318, 120),
        crystals(-230, 10, 1.15, "#3FD0FF"),
        crystals(250, 10, 1.3, "#FF6FC5"),
        boulder(460, 70, 0.7, "#A9A3C7"),
    )
    island.add(line("M0 0V26", INK, 5) + circle(0, 52, 60, radial((YELLOW, 0.8), (YELLOW, 0))) + rect(-17, 26, 34, 48, radial(WHITE, YELLOW), 10, stroke=INK, stroke_width=6), 150, -206, sway=12, period=2)
    island.plant("evergreen-tree", -440, -20, 320, sway=2)
    island.plant("evergreen-tree", 450, -20, 290, sway=2)
    island.plant("evergreen-tree", -500, 50, 190, sway=3)
    gold = (ball(x, y, 25, "#FFC32B") for x, y in ((30, -106), (62, -102), (46, -128)))
    tub = soft("M-86 -96H86L68 -30H-68Z", lit("#F5655F"), 14) + rect(-100, -110, 200, 24, lit("#FF9A8A"), 12) + star(0, -56, 21, YELLOW)
    wheels = (circle(x, -14, 21, INK, stroke="#E6E9F5", stroke_width=8) for x in (-46, 46))
    island.add(group(character("amarelo", 170, "cheer"), x=-26, y=-52) + "".join(gold) + tub + "".join(wheels), 0, 100, reach=(270, 0), round=8, bob=2, period=0.3)
    island.effect("sparkles", 0, -160)


def _pyramid(x, y, half, height):
    ridge, drop = half * 0.32, half * 0.14
    left, right = f"M{-half} 0L0 {-height}L{ridge} {drop}Z", f"M{half} {-drop * 0.5}L0 {-height}L{ridge} {drop}Z"
    rows = round(height / 56)
    joints = []
    for row in range(1, rows):
        share = row / rows
        level = -height * (1 - share)
        joints.append(f"M{-half * share} {level}L{ridge * share} {level + drop * share}L{half * share} {level - drop * share / 2}")
        for brick in range(row):
            along = (brick + 0.6) / (row + 0.3)
            joints.append(f"M{(-half + (half + ridge) * along) * share:.0f} {level + drop * share * along:.0f}v{height / rows:.0f}")
    tip = group(soft(left, "#FFF3A0", 50), soft(right, "#FFC32B", 50), y=-height * 0.8, scale=0.2)
    return group(shadow(20, 10, half * 1.25, half * 0.22), soft(right, gradient("#E8973A", "#CF7629"), 10), soft(left, gradient("#FFD466", "#F7AE45"), 10), line("".join(joints), "#B9651F", 5, opacity=0.4), tip, x=x, y=y)


def pyramid(island):
    island.still(ground("#FFDF8E", "#E08E45", "#FFF0C4", seed=8, drip=6, tufts=False), pool(-350, 70, 110, "#35C4F0", "#7BD148", 2))
    island.still(
        _pyramid(300, -70, 240, 350),
        _pyramid(-10, -20, 370, 560),
        soft("M-142 6L-128 -160H-2L12 22Z", lit("#22B5C7"), 12),
        path("M-108 12L-100 -124H-30L-22 22Z", gradient("#2B1657", "#7B3F8E")),
        rect(-150, -186, 170, 34, lit(YELLOW), 10),
        ball(-65, -170, 22, RED),
        planted("amphora", 80, 60, 110),
        planted("cactus", 500, 30, 170),
    )
    island.add(palm(290, -30), -420, -10, sway=2.5, period=4)
    island.add(palm(170, -46), -500, 44, sway=3)
    island.plant("camel", 270, 118, 200, reach=(100, -10), round=12, bob=3, period=0.7)
    island.effect("sparkles", 0, -330)


def _snake(points, radius, colours):
    """Beads from the tail to the head."""
    beads = (ball(x, y, radius * min(1, 0.45 + index / 12), colours[index // 2 % 2]) for index, (x, y) in enumerate(points))
    return "".join(beads)


def _snake_head(colour, size):
    tongue = line("M0 66V104l-14 16m14 -16l14 16", RED, 9)
    skull = ellipse(0, 0, 112, 92, radial(lighter(colour, 0.5), colour, darker(colour, 0.2), x=0.4, y=0.3, radius=0.8))
    smile = line("M-48 40Q0 82 48 40", "#7C1F47", 9) + "".join(ellipse(x, 28, 17, 11, PINK) for x in (-76, 76))
    return group(skull, tongue, smile, eye(-44, -30, 34), eye(44, -30, 34), scale=size)


def slither(island):
    island.still(ground("#45C65A", "#8A5A38", seed=13, drip=22), flowers((-330, 120), (160, 140), (380, 100)))
    island.add(palm(380, -40), -330, -90, sway=2, period=4.2)
    crown = bush(0, -190, 135, "#2FAE3C", RED, grounded=False)
    island.add(shadow(0, 0, 110) + path("M-44 0Q-16 -90 -30 -220H30Q16 -90 44 0Z", rounded(WOOD)) + crown, 370, -70, sway=1.5, period=4)
    island.still(bush(-460, 0, 70, "#239A55", YELLOW), bush(490, 20, 54, "#239A55", PINK), shadow(0, 40, 330, 80))
    colours = ("#9566F5", "#FF8AC6")
    coil = [((250 - step * 2.5) * math.cos(angle), 6 - step * 3.1 + (62 - step * 0.4) * math.sin(angle)) for step in range(54) for angle in [0.2 + step * 0.23]]
    island.still(_snake(coil, 62, colours))
    neck = [(-70 * math.sin(step * 0.42) - step * 6, -step * 24) for step in range(12)]
    beads = "".join(ball(x, y, 62, colours[(step + 54) // 2 % 2]) for step, (x, y) in enumerate(neck))
    island.add(beads, *coil[-1], sway=4, period=2.6, children=[island.prop(_snake_head(colours[0], 1.2), neck[-1][0] - 10, neck[-1][1] - 40, sway=7, period=1.9)])
    for x, y, colour in ((-400, 96, PINK), (-470, 66, SKY), (300, 120, VIOLET), (430, 76, YELLOW)):
        island.add(ball(0, -22, 22, colour), x, y, bob=8, period=1.2)
    island.plant("red-apple", -280, 120, 100, pulse=0.05, period=1.4)
    ripples = ellipse(0, 0, 130, 28, WHITE, opacity=0.45) + ellipse(0, 0, 100, 18, "#2AA5E8")
    hump = [(50 - 36 * math.cos(step * math.pi / 6), -14 - 44 * math.sin(step * math.pi / 6)) for step in range(7)]
    body = "".join(ball(x, y, 20, (ORANGE, YELLOW)[step // 2 % 2]) for step, (x, y) in enumerate(hump + [(-52, -16), (-56, -40), (-56, -64)]))
    island.add(ripples + body + group(_snake_head(ORANGE, 0.44), x=-56, y=-100), -640, 290, dives=[(-640, 290), (640, 300), (-740, 130), (750, 140)], sway=3, period=1.2)


def volcano(island):
    island.still(ground("#6F5A8F", "#3F2F63", "#B9A5CF", seed=17, drip=10, tufts=False), path(blob(440, 104, 3, y=36), "#4A3670"), path(blob(424, 94, 3, y=36), radial("#FFE14D", "#FF8A1F", "#F5482F")))
    island.effect("smoke", 0, -470)
    slope = "M-340 -20C-220 -130 -150 -300 -112 -460H112C150 -300 220 -130 340 -20Q0 60 -340 -20Z"
    flow = "M-114 -460H114L134 -380Q128 -340 104 -356Q96 -380 84 -350L96 -250Q84 -214 62 -246L48 -340Q34 -366 24 -330C20 -200 40 -90 84 30H-70C-30 -90 -24 -220 -36 -330Q-50 -372 -66 -340L-80 -292Q-102 -266 -110 -300L-108 -362Q-130 -352 -134 -380Z"
    island.still(
        path(slope, rounded("#7A58A8")),
        line("M-150 -250Q-180 -140 -240 -60M150 -200Q170 -120 220 -50M-100 -170Q-110 -90 -140 -30", "#4A3670", 12, opacity=0.4),
        path(flow, gradient("#FF6A2B", "#FF8A1F", "#FFD23F")),
        line("M-6 -380C0 -260 -4 -140 4 -30", "#FFF0A0", 12, opacity=0.7),
        ellipse(0, -460, 116, 30, "#F5482F"),
        ellipse(0, -458, 94, 20, radial("#FFF6B0", "#FFB52B")),
        crystals(-480, -10, 1.2, "#FF7A4D"),
        boulder(-380, -50, 1.1, "#8E7BB3"),
        boulder(450, 10, 1.5, "#8E7BB3"),
    )
    island.effect("embers", 0, -470)
    for x, y, colour in ((-310, 58, TEAL), (-160, 96, PINK), (170, 96, SKY), (320, 60, GREEN)):
        island.add(drum(0, 0, 116, 24, rounded(darker(colour, 0.15))) + ellipse(0, -24, 58, 18, lighter(colour)), x, y, bob=5, period=2.2)
    island.add(character("vermelho", 170, "cheer", mood="wow"), -310, 14, bob=22, period=0.9)
    island.add(standing("dragon", 0, 0, 270), 440, -70, bob=7, sway=3, period=2.4)
    island.plant("fire", -480, 60, 100, pulse=0.12, period=0.6)


def _dinosaur(island, x, y, colour):
    skin = radial(lighter(colour, 0.4), colour, darker(colour, 0.18), x=0.4, y=0.25, radius=0.85)
    island.add(path("M-20 -56C70 -30 130 -50 180 -130C190 -10 90 70 -20 60Z", skin), x + 130, y - 140, sway=7, period=2.2)
    neck = path("M-56 40C-90 -60 -96 -170 -90 -270H-6C-10 -170 20 -80 80 -30Z", rounded(colour))
    head = ellipse(-70, -296, 98, 70, skin) + eye(-96, -322, 21) + eye(-44, -322, 21) + line("M-134 -276Q-90 -244 -40 -274", "#7C1F47", 8) + ellipse(-14, -282, 16, 10, PINK)
    island.add(neck + head, x - 100, y - 170, sway=4, period=3.4)
    plates = (group(soft("M-24 0L0 -40L24 0Z", YELLOW, 14), x=150 * math.sin(turn), y=-140 - 106 * math.cos(turn), turn=math.degrees(turn) * 0.8) for turn in (-0.1, 0.3, 0.7, 1.1))
    legs = [rect(dx, -100, 66, 100 + dy, rounded(darker(colour, shade)), 26) for dx, dy, shade in ((-80, -10, 0.2), (84, -10, 0.2), (-136, 4, 0), (30, 6, 0))]
    spots = (circle(dx, dy, radius, lighter(colour, 0.55)) for dx, dy, radius in ((20, -200, 22), (80, -160, 16), (-30, -170, 12)))
    island.add(shadow(0, 0, 220) + "".join(plates) + "".join(legs) + ellipse(0, -144, 178, 112, skin) + "".join(spots), x, y)


def dinosaurs(island):
    island.still(ground("#9BD93F", "#B5703F", seed=21, drip=20), pool(-300, 96, 100, "#35C4F0", "#5FB335", 4))
    island.still(_peak(-270, -70, 240, 380, "#C58A62", "#6CC644"), _peak(230, -80, 260, 470, "#B5785A", "#6CC644"), bush(-440, 10, 60, berries=ORANGE))
    island.add(palm(280, 36), 460, -10, sway=2.5, period=4)
    _dinosaur(island, 0, 50, "#4FA8FA")
    island.plant("t-rex", -450, 70, 180, flip=True, bob=5, sway=3, period=1)
    island.still(ellipse(340, 104, 96, 30, darker(WOOD, 0.1)))
    for x, size, period in ((306, 92, 0.8), (372, 80, 1.1)):
        island.add(standing("egg", 0, 0, size), x, 108, sway=8, period=period)
    island.still(line("M252 104Q340 146 428 104", WOOD, 24), line("M262 106q30 18 60 12m20 6q40 0 76 -18", "#E2B777", 6))
