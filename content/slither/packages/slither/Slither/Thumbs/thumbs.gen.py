"""The cells of the customisation: each accessory over a small snake's head, on a round plate."""

from art import WHITE, circle, group, radial, svg
from kelvaro import emit
from slither_looks import GLASSES, HEADS

head = circle(110, 128, 66, radial(WHITE, "#B8F5A0", "#4CD964", x=0.42, y=0.36))


def worn(name, x, y, width, height):
    link = f'<use href="art:slither/packages/slither/Slither/Accessories/{name}" width="{width}" height="{height}"/>'
    return svg(220, 220, circle(110, 110, 106, "#F1ECFF"), head, group(link, x=x, y=y))


for name in HEADS:
    emit(f"{name}.svg", worn(name, 50, 10, 120, 120))
for name in GLASSES:
    emit(f"{name}.svg", worn(name, 35, 92, 150, 83))
