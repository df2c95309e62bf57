"""The menu's title and the controls of play."""

from art import GREEN, ORANGE, PINK, VIOLET, WHITE, YELLOW, circle, ellipse, emoji, group, line, radial, svg, text
from kelvaro import emit

body = "".join(circle(250 + 120 * i, 330 + (30 if i % 2 else 0), 64, colour, stroke=WHITE, stroke_width=10)
               for i, colour in enumerate([YELLOW, ORANGE, PINK, VIOLET, "#3FC8FF", GREEN]))
title = text("Cobrinhas", 700, 230, 220, WHITE, outline="#4D22AD")
face = circle(960, 330, 86, GREEN, stroke=WHITE, stroke_width=10)
face += circle(930, 300, 24, WHITE) + circle(990, 300, 24, WHITE) + circle(936, 296, 11, "#1B1035") + circle(996, 296, 11, "#1B1035")
face += line("M925 360Q960 392 995 360", "#1B1035", 9)
emit("Logo.svg", svg(1400, 460, group(body), face, title))
emit("Knob.svg", svg(220, 220, circle(110, 110, 104, radial(WHITE, "#F1ECFF", "#C9BDF5", x=0.42, y=0.36)),
                     circle(110, 110, 104, "none", stroke="#7440E8", stroke_width=8)))
emit("Bolt.svg", svg(200, 200, emoji("high-voltage", 100, 100, 170)))
emit("Apple.svg", svg(160, 160, emoji("red-apple", 80, 80, 150)))
emit("Trophy.svg", svg(160, 160, emoji("trophy", 80, 80, 150)))
emit("Size.svg", svg(260, 260, circle(130, 130, 124, radial("#FFF3A0", YELLOW, ORANGE)), emoji("snake", 130, 134, 190)))
emit("Preview.svg", svg(600, 600, circle(300, 300, 296, radial("#FFFFFF", "#F1ECFF", "#D9CCFF"))))
