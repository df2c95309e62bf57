"""The memory game's cards: a back, and a face for each picture. No letters: a face up card is seen mirrored."""

from art import INK, PAPER, SKY, TEAL, VIOLET, WHITE, YELLOW, circle, emoji, gradient, rect, star, svg
from kelvaro import emit

WIDTH, HEIGHT = 280, 380
PICTURES = [
    ("Cat", "cat-face", "#FFE8C2"), ("Dog", "dog-face", "#D9F2FF"), ("Fox", "fox", "#FFE0CC"),
    ("Frog", "frog", "#E2F9D2"), ("Lion", "lion", "#FFF1B8"), ("Panda", "panda", "#E9E4FF"),
    ("Pig", "pig-face", "#FFE0EE"), ("Rabbit", "rabbit-face", "#F2ECFF"), ("Unicorn", "unicorn", "#FCE3FF"),
    ("Owl", "owl", "#FFEBD6"), ("Octopus", "octopus", "#FFE1E6"), ("Turtle", "turtle", "#DDF7EA"),
    ("Butterfly", "butterfly", "#DDEBFF"), ("Penguin", "penguin", "#E1F4FF"), ("Apple", "red-apple", "#FFF0E0"),
    ("Rocket", "rocket", "#E6E0FF"),
]


def edge():
    return rect(0, 10, WIDTH, HEIGHT - 10, INK, 36, opacity=0.25) + rect(0, 0, WIDTH, HEIGHT - 10, WHITE, 36)


for name, picture, tint in PICTURES:
    face = rect(14, 14, WIDTH - 28, HEIGHT - 38, tint, 26) + circle(WIDTH / 2, 175, 105, WHITE, opacity=0.7)
    emit(f"Cards/{name}.svg", svg(WIDTH, HEIGHT, edge(), face, emoji(picture, WIDTH / 2, 175, 190), trim=False))

back = rect(14, 14, WIDTH - 28, HEIGHT - 38, gradient(SKY, VIOLET), 26)
back += "".join(circle(x, y, 16, WHITE, opacity=0.18) for x in range(50, WIDTH, 60) for y in range(50, HEIGHT - 20, 60))
back += circle(WIDTH / 2, 175, 78, gradient(TEAL, SKY)) + star(WIDTH / 2, 175, 60, YELLOW)
emit("Back.svg", svg(WIDTH, HEIGHT, edge(), back, trim=False))
emit("Table.svg", svg(64, 1536, rect(0, 0, 64, 1536, gradient("#7FE0C9", "#3FBFA8")), scale=0.25, trim=False))
emit("Deck.svg", svg(300, 300, *[rect(40 + i * 30, 40 + i * 10, 170, 230, WHITE, 24, stroke=PAPER, stroke_width=6)
                                 + rect(52 + i * 30, 52 + i * 10, 146, 206, gradient(SKY, VIOLET), 18) for i in range(3)]))
