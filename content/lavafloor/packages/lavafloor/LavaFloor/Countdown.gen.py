# The four pictures of a round's countdown: 3, 2, 1 and the start.
from art import circle, gradient, svg, text
from kelvaro import emit

for name, words, colour in [("Three", "3", "#EE3F57"), ("Two", "2", "#FF961F"), ("One", "1", "#FFD23F"),
                            ("Go", "JÁ!", "#2FAE3C")]:
    size = 260 if len(words) == 1 else 180
    emit(f"Countdown/{name}.svg", svg(400, 300, circle(200, 150, 140, gradient("#FFFFFF", colour), opacity=0.35),
                                      text(words, 200, 150, size, fill=colour, outline="#FFFFFF", weight=700)))
