"""The white icons, drawn with a thick round pen in a box of 100."""

import math

from art import WHITE, circle, define, group, line, path, rect, star, tag

BLACK = "#000000"


def pen(steps, width=16, colour=WHITE):
    return line(steps, colour, width)


def solid(steps, colour=WHITE, width=12):
    return path(steps + "Z", colour, stroke=colour, stroke_width=width, stroke_linejoin="round")


def ring(x, y, radius, width=13):
    return circle(x, y, radius, "none", stroke=WHITE, stroke_width=width)


def cut(shape, *holes):
    return tag("g", shape, mask=define("mask", rect(0, 0, 100, 100, WHITE), *holes, maskUnits="userSpaceOnUse",
                                       x=0, y=0, width=100, height=100))


def turned(shape, degrees):
    return tag("g", shape, transform=f"rotate({degrees} 50 50)")


def mirrored(shape):
    return group(shape, x=100, flip=True)


def dots(radius, *points):
    return "".join(circle(x, y, radius, WHITE) for x, y in points)


HEART = "M50 86C20 66 9 52 9 36C9 14 40 8 50 31C60 8 91 14 91 36C91 52 80 66 50 86"
ARROW = pen("M86 50H18M46 20L16 50L46 80", 19)
CHEVRON = pen("M63 14L28 50L63 86", 20)
SPEAKER = solid("M10 38H24L44 20V80L24 62H10")
REPLAY = pen("M78 32A34 34 0 1 0 83 62", 16) + solid("M90 12V44H58", width=9)
LOCK = cut(rect(14, 40, 72, 56, WHITE, 14), circle(50, 62, 8, BLACK), pen("M50 64V79", 8, BLACK))
TEETH = "".join(pen(f"M50 50l{37 * math.cos(i * math.pi / 4):.1f} {37 * math.sin(i * math.pi / 4):.1f}", 20) for i in range(8))

GLYPHS = {
    "home": cut(solid("M50 11L91 48H80V86H20V48H9"), rect(39, 59, 22, 50, BLACK, 10)),
    "back": ARROW,
    "next": mirrored(ARROW),
    "left": CHEVRON,
    "right": mirrored(CHEVRON),
    "up": turned(CHEVRON, 90),
    "down": turned(CHEVRON, -90),
    "play": solid("M28 15L86 50L28 85", width=16),
    "pause": rect(17, 10, 26, 80, WHITE, 10) + rect(57, 10, 26, 80, WHITE, 10),
    "stop": rect(14, 14, 72, 72, WHITE, 16),
    "skip": solid("M16 20L60 50L16 80") + pen("M82 20V80"),
    "close": pen("M20 20L80 80M80 20L20 80", 21),
    "check": pen("M13 54L39 79L87 24", 20),
    "plus": pen("M50 14V86M14 50H86", 21),
    "minus": pen("M14 50H86", 21),
    "replay": REPLAY,
    "undo": pen("M22 36H60A24 24 0 0 1 60 84H36", 15) + solid("M34 14V58L8 36", width=9),
    "heart": solid(HEART, width=8),
    "heart_outline": pen(HEART, 12),
    "star": star(50, 54, 50, WHITE),
    "download": pen("M50 10V58M28 40L50 62L72 40", 16) + pen("M12 70V80Q12 89 21 89H79Q88 89 88 80V70", 13),
    "trash": cut(solid("M24 40H76L71 89H29"), pen("M41 48V80M59 48V80", 8, BLACK)) + pen("M15 21H85M41 11H59", 13),
    "search": ring(42, 42, 28, 14) + pen("M65 65L87 87", 18),
    "share": dots(16, (22, 50), (76, 19), (76, 81)) + pen("M76 19L22 50L76 81", 10),
    "settings": cut(TEETH + circle(50, 50, 35, WHITE), circle(50, 50, 15, BLACK)),
    "lock": LOCK + pen("M31 42V30A19 19 0 0 1 69 30V42", 12),
    "unlock": LOCK + pen("M31 42V28A19 19 0 0 1 67 20", 12),
    "video": cut(rect(4, 16, 92, 68, WHITE, 18), solid("M41 36L65 50L41 64", BLACK, 8)),
    "advert": cut(rect(5, 28, 90, 64, WHITE, 16), solid("M42 47L64 60L42 73", BLACK, 8)) + pen("M32 9L50 28L68 9", 9),
    "camera": cut(rect(4, 26, 92, 62, WHITE, 15) + solid("M32 30L39 17H61L68 30"), circle(50, 56, 22, BLACK))
    + circle(50, 56, 13, WHITE),
    "edit": solid("M13 87L18 65L55 28L72 45L35 82", width=9) + solid("M67 16L73 10L90 27L84 33", width=9),
    "sound": SPEAKER + pen("M63 37Q72 50 63 63M77 23Q98 50 77 77", 10),
    "mute": SPEAKER + pen("M66 37L92 63M92 37L66 63", 11),
    "music": dots(16, (23, 78), (73, 68)) + pen("M34 78V24L84 13V68", 11) + solid("M34 24L84 13V26L34 37", width=8),
    "microphone": rect(34, 4, 32, 56, WHITE, 16) + pen("M20 46A30 30 0 0 0 80 46M50 77V92", 10),
    "info": dots(12, (50, 16)) + pen("M50 46V86", 21),
    "help": pen("M28 31C28 4 74 4 73 32C72 48 50 46 50 62", 17) + dots(11, (50, 87)),
    "warning": cut(solid("M50 12L91 84H9", width=14), pen("M50 36V58", 12, BLACK), circle(50, 76, 7, BLACK)),
    "user": circle(50, 28, 22, WHITE) + solid("M16 88C16 50 84 50 84 88"),
    "shop": cut(solid("M20 38H80L85 88H15"), pen("M36 54A14 14 0 0 0 64 54", 8, BLACK))
    + pen("M34 34V27A16 16 0 0 1 66 27V34", 10),
    "gift": cut(rect(7, 32, 86, 22, WHITE, 7) + rect(14, 59, 72, 37, WHITE, 8), rect(46, 32, 8, 70, BLACK))
    + pen("M50 28C14 30 28 -8 50 28C72 -8 86 30 50 28", 9),
    "bell": solid("M14 72C32 56 16 14 50 14C84 14 68 56 86 72") + pen("M42 89H58", 12),
    "clock": ring(50, 50, 40, 12) + pen("M50 28V52L66 62", 11),
    "trophy": solid("M29 12H71V38A21 21 0 0 1 29 38") + pen("M50 60V86M32 88H68", 14)
    + pen("M26 20H9Q9 48 30 48M74 20H91Q91 48 70 48", 8),
    "gamepad": cut(solid("M28 26H72C94 26 102 90 78 76L64 64H36L22 76C-2 90 6 26 28 26"),
                   pen("M21 46H39M30 37V55", 7, BLACK), circle(66, 51, 5.5, BLACK), circle(76, 41, 5.5, BLACK)),
    "shirt": solid("M34 15Q50 32 66 15L92 32L82 48L72 43V87H28V43L18 48L8 32", width=9),
    "dice": cut(rect(8, 8, 84, 84, WHITE, 20), *(circle(x, y, 8, BLACK) for x, y in
                                                  [(30, 30), (70, 30), (50, 50), (30, 70), (70, 70)])),
    "menu": pen("M15 21H85M15 50H85M15 79H85", 17),
    "grid": "".join(rect(x, y, 37, 37, WHITE, 11) for x in (9, 54) for y in (9, 54)),
    "backspace": cut(solid("M33 24H90V76H33L8 50"), pen("M48 38L72 62M72 38L48 62", 10, BLACK)),
    "exit": pen("M44 13H16V87H44", 13) + pen("M42 50H88M70 30L90 50L70 70", 14),
}
