"""The drawings that the storyboards move about."""

import cast
from art import INK, WHITE, gradient, rect, shadow, svg
from kelvaro import emit
from scenery import HEIGHT, PLACES, WIDTH

for name, place in PLACES.items():
    emit(f"places/{name}.svg", svg(WIDTH, HEIGHT, place()))
for name in cast.NAMES:
    for act, pose, mood in (("listen", "stand", "smile"), ("greet", "wave", "laugh"), ("cheer", "cheer", "joy")):
        emit(f"cast/{name}_{act}.svg", svg(cast.WIDTH, cast.HEIGHT, cast.figure(name, pose, mood)))
emit("shadow.svg", svg(240, 60, shadow(120, 30, 120)))
emit(
    "caption.svg",
    svg(1120, 84, rect(3, 3, 1114, 78, gradient((INK, 0.75), (INK, 0.9)), 39, stroke=WHITE, stroke_width=5)),
)
