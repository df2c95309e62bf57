"""The square pictures of the news cards."""

from art import WHITE, emoji, gradient, lighter, radial, rect, star, svg, circle
from cast import placed

SIZE = 360


def thumb(colour, *subject):
    stars = (star(x, y, size, WHITE, opacity=0.8) for x, y, size in ((50, 60, 22), (310, 80, 16), (320, 290, 20)))
    back = rect(0, 0, SIZE, SIZE, gradient(lighter(colour, 0.4), colour))
    return svg(SIZE, SIZE, back, circle(180, 180, 175, radial((WHITE, 0.7), (WHITE, 0))), *stars, *subject)


def of_things(colour, main, aside):
    return thumb(colour, emoji(main, 170, 175, 250), emoji(aside, 275, 275, 130, turn=12))


def of_character(colour, name, aside):
    return thumb(colour, placed(name, 165, 385, 400), emoji(aside, 290, 285, 130, turn=12))
