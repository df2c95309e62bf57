"""The menu's title and the controls of play."""

from art import GREEN, ORANGE, PINK, VIOLET, WHITE, YELLOW, circle, emoji, group, line, radial, rect, svg, text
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
emit("Preview.svg", svg(600, 600, rect(4, 4, 592, 592, "#F1ECFF", radius=60), rect(14, 14, 572, 572, "#D9CCFF", radius=52)))

# The tabs of the customisation: each icon in colour when chosen, paler when not; and their two backgrounds.
TABS = {"TabHead": "crown", "TabGlasses": "sunglasses", "TabArena": "world-map", "TabColors": "artist-palette"}
for name, icon in TABS.items():
    emit(f"{name}.svg", svg(120, 120, emoji(icon, 60, 60, 110)))
    emit(f"{name}Normal.svg", svg(120, 120, emoji(icon, 60, 60, 96, opacity=0.55)))
emit("TabNormal.svg", svg(200, 120, rect(4, 4, 192, 112, "#E4DBFF", radius=44), border=48))
emit("TabSelected.svg", svg(200, 120, rect(4, 8, 192, 108, "#C2561A", radius=44), rect(4, 4, 192, 104, ORANGE, radius=44),
                            rect(24, 12, 152, 30, WHITE, radius=15, opacity=0.3), border=48))
