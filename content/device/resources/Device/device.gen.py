"""The drawn pictures of the device's screens: the house adverts' cast and name, and what the player needs."""

from art import INK, ORANGE, PINK, WHITE, YELLOW, gradient, group, lighter, rect, shadow, svg, text
from cast import NAMES, VELTRANOS, placed
from kelvaro import emit

NIGHT = "#160A38"

for name in NAMES:
    height, pose = (560, "cheer") if name in VELTRANOS else (660, "wave")
    emit(f"Advert/{name}.svg", svg(620, 720, shadow(310, 680, 170, 34), placed(name, 310, 680, height, pose)))

LETTERS = [("K", 130), ("e", 290), ("l", 410), ("v", 525), ("a", 680), ("r", 820), ("o", 955)]
COLOURS = [YELLOW, PINK, "#5FE0DA", ORANGE, "#7FE06B"]


def letter(index, character, x):
    colour = COLOURS[index % len(COLOURS)]
    rim = text(character, 0, 0, 270, WHITE, WHITE, weight=700)
    face = text(character, 0, 0, 270, gradient(lighter(colour, 0.5), colour), INK, weight=700)
    return group(group(rim, y=12), face, x=x, y=160, turn=4 if index % 2 else -4)


emit("Advert/Name.svg", svg(1090, 330, *(letter(index, *place) for index, place in enumerate(LETTERS))))

emit("Player/Shade.svg", svg(64, 400, rect(0, 0, 64, 400, gradient((NIGHT, 0), (NIGHT, 0.4), (NIGHT, 0.7))), trim=False))
emit(
    "Player/Puzzled.svg",
    svg(
        480,
        520,
        shadow(230, 490, 140, 26),
        placed("azul", 230, 490, 480, "stand", "wow"),
        group(text("?", 0, 0, 170, YELLOW, INK, weight=700), x=405, y=100, turn=14),
    ),
)
