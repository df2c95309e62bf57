"""The drawn pictures of the device's screens: the house adverts' cast and logo, and what the player needs."""

from art import INK, YELLOW, drawing, gradient, group, rect, shadow, svg, text
from cast import NAMES, VELTRANOS, placed
from kelvaro import emit

NIGHT = "#160A38"

for name in NAMES:
    height, pose = (560, "cheer") if name in VELTRANOS else (660, "wave")
    emit(f"Advert/{name}.svg", svg(620, 720, shadow(310, 680, 170, 34), placed(name, 310, 680, height, pose)))

# The splash screen's letters, as one small picture.
LETTERS = zip("Kelvaro", (0, 305, 525, 740, 1020, 1290, 1545))
letters = (drawing(f"art:app/resources/Splash/Letter_{name}", x, 0, 480, 620) for name, x in LETTERS)
emit("Advert/Logo.svg", svg(1090, 340, group(*letters, x=135, y=170, scale=0.53)))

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
