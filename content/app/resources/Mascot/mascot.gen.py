"""Quenlo, the app's host, for any screen to show. He stands on the bottom edge of a box of 640 by 800."""

from art import group, svg
from cast import HEIGHT, WIDTH, figure
from kelvaro import emit

SCALE = 1.6

for name, pose in [("Quenlo", "wave"), ("QuenloCheer", "cheer")]:
    emit(f"{name}.svg", svg(WIDTH * SCALE, HEIGHT * SCALE, group(figure("quenlo", pose), scale=SCALE)))
