"""The avatar's faces: twelve friendly expressions drawn on one 4 x 4 atlas, read left to right from the top row.

A face's tile is 256 pixels square and covers the front of the head from x -0.66 to 0.66 and z 2.36 to 3.68 (the
head's centre is its middle), so the eyes sit where the bare face has them. The last row is left clear.
"""

from art import circle, ellipse, group, line, path, star, svg

TILE = 256
SIZE = 4 * TILE
SPAN = (-0.66, 2.36, 0.66, 3.68)
EYE, MOUTH, CHEEK, TONGUE, WHITE = "#2A1260", "#7A1F3D", "#FF8FA8", "#FF6F91", "#FFFFFF"
# The eyes' centres and the mouth's, in a tile's pixels (y down).
LEFT, RIGHT, EYES_Y, MOUTH_Y = 62, 194, 132, 204


def eye(x, look=(0, 0), size=1.0):
    """A big glossy eye: white, a dark iris and two sparkles."""
    dx, dy = look
    return "".join([
        ellipse(x, EYES_Y, 34 * size, 42 * size, WHITE),
        ellipse(x + dx, EYES_Y + 4 + dy, 26 * size, 33 * size, EYE),
        circle(x + dx - 9 * size, EYES_Y - 8 + dy, 9 * size, WHITE),
        circle(x + dx + 9 * size, EYES_Y + 16 + dy, 4 * size, WHITE),
    ])


def closed(x, up=True, width=30):
    """An eye shut in a curve: a smile of an eye when `up`, asleep otherwise."""
    bend = -22 if up else 16
    return line(f"M{x - width} {EYES_Y + 6} Q{x} {EYES_Y + 6 + bend} {x + width} {EYES_Y + 6}", EYE, 11)


def brow(x, lift=0, tilt=0):
    return line(f"M{x - 24} {74 - lift + tilt} Q{x} {62 - lift} {x + 24} {74 - lift - tilt}", EYE, 9)


def cheeks(strength=0.7, size=1.0):
    """Rosy cheeks; at most 1.3 times their size, so that they keep inside the tile."""
    return "".join(ellipse(x, 186, 24 * size, 14 * size, CHEEK, opacity=strength) for x in (40, 216))


def smile(width=40, depth=24):
    return line(f"M{128 - width} {MOUTH_Y - 6} Q128 {MOUTH_Y - 6 + depth * 2} {128 + width} {MOUTH_Y - 6}", MOUTH, 10)


def open_mouth(width=38, depth=38, tongue=True):
    """A laughing mouth: flat on top, round below, a tongue inside."""
    shape = f"M{128 - width} {MOUTH_Y - 10} Q128 {MOUTH_Y - 4} {128 + width} {MOUTH_Y - 10} Q{128 + width * 0.9} {MOUTH_Y - 10 + depth * 1.4} 128 {MOUTH_Y - 10 + depth} Q{128 - width * 0.9} {MOUTH_Y - 10 + depth * 1.4} {128 - width} {MOUTH_Y - 10}Z"
    parts = [path(shape, MOUTH, stroke=MOUTH, stroke_width=6, stroke_linejoin="round")]
    if tongue:
        parts.append(ellipse(128, MOUTH_Y + depth * 0.62, width * 0.5, depth * 0.3, TONGUE))
    return "".join(parts)


def heart(x, y, size):
    s = size
    return path(f"M{x} {y + s * 0.9} C{x - s * 1.3} {y} {x - s * 0.8} {y - s} {x} {y - s * 0.35} "
                f"C{x + s * 0.8} {y - s} {x + s * 1.3} {y} {x} {y + s * 0.9}Z", "#F4485E")


def happy():
    return eye(LEFT) + eye(RIGHT) + brow(LEFT) + brow(RIGHT) + cheeks() + smile()


def grin():
    return eye(LEFT) + eye(RIGHT) + brow(LEFT, 4) + brow(RIGHT, 4) + cheeks() + open_mouth()


def surprised():
    mouth = ellipse(128, MOUTH_Y + 6, 17, 22, MOUTH) + ellipse(128, MOUTH_Y + 14, 9, 8, TONGUE)
    return eye(LEFT, size=1.08) + eye(RIGHT, size=1.08) + brow(LEFT, 16) + brow(RIGHT, 16) + cheeks(0.5) + mouth


def sleepy():
    snore = group(line("M0 0 L16 0 L0 16 L16 16", EYE, 5), x=214, y=22) + group(line("M0 0 L10 0 L0 10 L10 10", EYE, 4), x=236, y=4)
    return closed(LEFT, up=False) + closed(RIGHT, up=False) + cheeks(0.6) + ellipse(128, MOUTH_Y + 4, 12, 10, MOUTH) + snore


def cheeky():
    tongue = path(f"M112 {MOUTH_Y + 2} Q112 {MOUTH_Y + 36} 128 {MOUTH_Y + 36} Q144 {MOUTH_Y + 36} 144 {MOUTH_Y + 2}Z", TONGUE)
    return eye(LEFT) + closed(RIGHT) + brow(LEFT, 6) + brow(RIGHT, -2) + cheeks() + tongue + smile(44, 14)


def laughing():
    return closed(LEFT) + closed(RIGHT) + brow(LEFT, 8) + brow(RIGHT, 8) + cheeks(0.9, 1.15) + open_mouth(44, 44)


def shy():
    return (eye(LEFT, (6, 8), 0.92) + eye(RIGHT, (6, 8), 0.92) + brow(LEFT, 2, -5) + brow(RIGHT, 2, 5)
            + cheeks(1.0, 1.3) + smile(20, 10))


def cool():
    glasses = "".join(path(f"M{x - 40} {EYES_Y - 26} L{x + 40} {EYES_Y - 26} Q{x + 38} {EYES_Y + 34} {x} {EYES_Y + 30} Q{x - 38} {EYES_Y + 34} {x - 40} {EYES_Y - 26}Z", EYE)
                      + line(f"M{x - 24} {EYES_Y - 14} L{x - 8} {EYES_Y - 14}", "#8A7BFF", 6) for x in (LEFT, RIGHT))
    bridge = line(f"M{LEFT + 40} {EYES_Y - 20} Q128 {EYES_Y - 30} {RIGHT - 40} {EYES_Y - 20}", EYE, 8)
    return glasses + bridge + cheeks(0.5) + line(f"M96 {MOUTH_Y + 4} Q132 {MOUTH_Y + 22} 160 {MOUTH_Y - 6}", MOUTH, 10)


def love():
    return heart(LEFT, EYES_Y, 36) + heart(RIGHT, EYES_Y, 36) + cheeks(0.9) + open_mouth(30, 30)


def starry():
    stars = "".join(star(x, EYES_Y, 38, "#FFC21F") + circle(x - 8, EYES_Y - 8, 6, WHITE) for x in (LEFT, RIGHT))
    return stars + brow(LEFT, 10) + brow(RIGHT, 10) + cheeks() + open_mouth(36, 34)


def curious():
    return (eye(LEFT, (-8, -6)) + eye(RIGHT, (-8, -6)) + brow(LEFT, 0, -4) + brow(RIGHT, 16, 4) + cheeks(0.6)
            + line(f"M104 {MOUTH_Y + 4} Q124 {MOUTH_Y + 10} 148 {MOUTH_Y - 2}", MOUTH, 10))


def silly():
    tongue = path(f"M136 {MOUTH_Y} Q132 {MOUTH_Y + 40} 150 {MOUTH_Y + 40} Q168 {MOUTH_Y + 40} 164 {MOUTH_Y}Z", TONGUE)
    return (eye(LEFT, (10, 0)) + eye(RIGHT, (-10, 0)) + brow(LEFT, 12, 4) + brow(RIGHT, 12, -4) + cheeks()
            + tongue + smile(46, 18))


# Name and drawing, in atlas order: a face's place in the catalogue is its tile.
FACES = [("Happy", happy), ("Grin", grin), ("Surprised", surprised), ("Sleepy", sleepy), ("Cheeky", cheeky),
         ("Laughing", laughing), ("Shy", shy), ("Cool", cool), ("Love", love), ("Starry", starry),
         ("Curious", curious), ("Silly", silly)]


def atlas():
    """The whole atlas as an SVG document."""
    tiles = [group(draw(), x=(index % 4) * TILE, y=(index // 4) * TILE) for index, (_, draw) in enumerate(FACES)]
    return svg(SIZE, SIZE, *tiles, trim=False)
