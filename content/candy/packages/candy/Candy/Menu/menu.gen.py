"""The candy screens' title, the child's two characters, the level map's buttons and its scenery."""

from art import ORANGE, PINK, VIOLET, WHITE, YELLOW, circle, darker, ellipse, emoji, gradient, group, lighter, line, path, radial, rect, shadow, star, svg, text
from kelvaro import emit

# The title: the game's name over a row of candies.
candies = "".join(group(tag, x=x, y=y) for tag, x, y in [
    (emoji("candy", 0, 0, 170, turn=-20), 170, 120), (emoji("lollipop", 0, 0, 190, turn=12), 1230, 110),
    (emoji("chocolate-bar", 0, 0, 150, turn=-8), 360, 380), (emoji("doughnut", 0, 0, 150), 1050, 390)])
emit("Logo.svg", svg(1400, 500, candies, text("Doces", 700, 170, 230, WHITE, outline="#D6246E"),
                     text("Combinados", 700, 370, 150, YELLOW, outline="#7A2BC2")))

for name, picture in [("Girl", "girl"), ("Boy", "boy")]:
    emit(f"{name}.svg", svg(300, 340, shadow(150, 320, 110, 24), emoji(picture, 150, 160, 300), pivot="0.5 0"))
    emit(f"{name}Marker.svg", svg(200, 230, shadow(100, 214, 60, 14),
                                  circle(100, 96, 92, radial(WHITE, "#FFE3F1")), circle(100, 96, 92, "none",
                                                                                        stroke=PINK, stroke_width=10),
                                  emoji(picture, 100, 96, 140), pivot="0.5 0"))


def level_button(colour, rim):
    return svg(220, 230, circle(110, 124, 100, darker(colour, 0.35)), circle(110, 110, 100, radial(lighter(colour, 0.4), colour, darker(colour, 0.15), x=0.4, y=0.3)),
               circle(110, 110, 100, "none", stroke=rim, stroke_width=10), ellipse(80, 58, 36, 16, WHITE, opacity=0.5))


emit("LevelCurrent.svg", level_button("#FF5CA8", WHITE))
emit("LevelPlayed.svg", level_button("#39B8FF", WHITE))
emit("LevelLocked.svg", svg(220, 230, circle(110, 124, 100, "#6E6A86"), circle(110, 110, 100, gradient("#C8C4DB", "#9A95B5")),
                            circle(110, 110, 100, "none", stroke="#EDEAF6", stroke_width=10),
                            emoji("locked", 110, 104, 96)))
emit("Dot.svg", svg(60, 60, circle(30, 30, 26, WHITE, opacity=0.9), circle(30, 30, 14, "#FFB0D6")))
emit("StarOn.svg", svg(120, 120, star(60, 62, 56, darker(YELLOW, 0.2)), star(60, 58, 52, gradient("#FFF27A", "#FFB800"))))
emit("StarOff.svg", svg(120, 120, star(60, 62, 56, "#8F87A8"), star(60, 58, 52, gradient("#D9D4E8", "#B5AECB"))))
emit("Heart.svg", svg(140, 140, emoji("red-heart", 70, 70, 130)))
emit("Wheel.svg", svg(200, 200, emoji("ferris-wheel", 100, 100, 180)))
emit("Advert.svg", svg(200, 200, emoji("clapper-board", 100, 100, 170)))
emit("Lollipop.svg", svg(160, 160, emoji("lollipop", 80, 80, 150)))
emit("Bomb.svg", svg(160, 160, emoji("bomb", 80, 80, 150)))
emit("Switch.svg", svg(160, 160, emoji("counterclockwise-arrows-button", 80, 80, 140)))
emit("Rainbow.svg", svg(160, 160, emoji("rainbow", 80, 80, 150)))
emit("Trophy.svg", svg(220, 220, emoji("trophy", 110, 110, 200)))
emit("Cry.svg", svg(220, 220, emoji("crying-face", 110, 110, 200)))
emit("Clock.svg", svg(160, 160, emoji("alarm-clock", 80, 80, 150)))

# The map's scenery: candy hills and trees that sway beside the path.
# Each hill fades out towards its foot, so that it reads as one of a range rather than a cut shape.
emit("Hill.svg", svg(1200, 420, ellipse(600, 420, 596, 300, gradient("#FFC1E3", "#F58CC4", *[("#F58CC4", 0)] * 3)),
                     ellipse(600, 420, 560, 250, gradient("#FFD9EE", "#FFB0D8", *[("#FFB0D8", 0)] * 3)),
                     "".join(circle(120 + 160 * i, 270 + (i % 2) * 30, 18, c) for i, c in enumerate(
                         [WHITE, YELLOW, "#7FE3FF", WHITE, ORANGE, "#B388FF", WHITE])), pivot="0.5 0", scale=0.5))
emit("Tree.svg", svg(260, 480, rect(118, 200, 24, 280, gradient(WHITE, "#FFD6E8"), radius=12),
                     line("M118 240L142 220M118 300L142 280M118 360L142 340M118 420L142 400", "#FF5CA8", 8),
                     circle(130, 130, 120, radial("#FFE6F4", "#FF7DBE", "#E0408E", x=0.4, y=0.35)),
                     line("M130 130m-70 0a70 70 0 1 1 140 0a50 50 0 1 1 -100 0a30 30 0 1 1 60 0", WHITE, 14, opacity=0.85),
                     pivot="0.5 0"))
emit("Cloud.svg", svg(420, 200, ellipse(210, 130, 190, 60, WHITE, opacity=0.92), circle(150, 100, 70, WHITE, opacity=0.92),
                      circle(260, 80, 90, WHITE, opacity=0.92)))

# The spin wheel: eight sectors, the first one's middle at the top, turning clockwise from there; and its pointer.
import math  # noqa: E402

SECTORS = ["#2D5BD8", "#33C75A", "#FFD21F", "#FF8A1F", "#FF5CA8", "#F23B4C", "#A24DF0", "#5CC8FF"]
wedges = ""
for i, colour in enumerate(SECTORS):
    a0, a1 = math.radians(-90 - 22.5 + 45 * i), math.radians(-90 + 22.5 + 45 * i)
    x0, y0, x1, y1 = 500 + 470 * math.cos(a0), 500 + 470 * math.sin(a0), 500 + 470 * math.cos(a1), 500 + 470 * math.sin(a1)
    wedges += f'<path d="M500 500L{x0:.1f} {y0:.1f}A470 470 0 0 1 {x1:.1f} {y1:.1f}Z" fill="{colour}" stroke="#FFFFFF" stroke-width="8"/>'
bulbs = "".join(circle(500 + 488 * math.cos(math.radians(22.5 * i)), 500 + 488 * math.sin(math.radians(22.5 * i)), 12, "#FFF6B0")
                for i in range(16))
emit("WheelDisc.svg", svg(1000, 1000, circle(500, 500, 500, "#B0206A"), wedges, bulbs, circle(500, 500, 80, radial(WHITE, "#FFD6EC")),
                          circle(500, 500, 80, "none", stroke=PINK, stroke_width=10)))
emit("WheelPointer.svg", svg(160, 200, path("M80 190L10 40Q80 -10 150 40Z", "#FFFFFF"),
                             path("M80 170L28 46Q80 10 132 46Z", gradient("#FF7DBE", "#D6246E"))))
emit("Drop.svg", svg(40, 60, path("M20 2Q36 30 36 42A16 16 0 0 1 4 42Q4 30 20 2Z", gradient("#BFE8FF", "#4AA8F0")),
                     ellipse(14, 40, 4, 7, WHITE, opacity=0.7)))
