"""What a gift stands on: violet while it waits, golden once it is the child's."""

from art import VIOLET, WHITE, darker, ellipse, gradient, lighter, rect, shadow, star, svg
from kelvaro import emit

for name, colour in (("LockedBase", lighter(VIOLET, 0.25)), ("UnlockedBase", "#FFB92B")):
    side = darker(colour, 0.14)
    drum = ellipse(220, 92, 200, 44, side) + rect(20, 50, 400, 42, side)
    drum += ellipse(220, 50, 200, 44, gradient(lighter(colour, 0.55), lighter(colour, 0.2)))
    stars = (star(x, y, 14, WHITE) for x, y in ((70, 100), (145, 112), (220, 115), (295, 112), (370, 100)))
    emit(f"{name}.svg", svg(440, 160, shadow(220, 112, 220, 48), drum, *stars))
