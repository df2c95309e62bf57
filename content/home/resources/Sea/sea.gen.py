"""The sky and the sea around the islands, and what swims past in front of them."""

from art import *
from island_art.pieces import blob, clipped, cloud, lit, soft
from island_art.stage import Scenery
from kelvaro import emit

# The gradient's ends are the colours that Seascape.cpp continues it with.
SKY_HEIGHT, SEA_HEIGHT = 440, 1140
sky = rect(0, 0, 32, SKY_HEIGHT + 2, gradient("#6EC3FF", "#A5DCFF", "#E4F7FF"))
sea = rect(0, SKY_HEIGHT, 32, SEA_HEIGHT, gradient("#72E6EE", "#43C8EC", "#2DA8EA", "#1C8AE6"))
emit("Backdrop/Gradient.svg", svg(32, SKY_HEIGHT + SEA_HEIGHT, sky, sea, pivot=(0.5, SEA_HEIGHT / (SKY_HEIGHT + SEA_HEIGHT))))
emit("Backdrop/Plain.svg", svg(32, 32, rect(0, 0, 32, 32, WHITE)))

emit("Sun.svg", svg(400, 400, circle(200, 200, 200, radial((WHITE, 0.9), ("#FFF6B0", 0.6), ("#FFF6B0", 0))), emoji("sun-with-face", 200, 200, 220)))
emit("Cloud.svg", svg(420, 210, group(cloud(), x=220, y=200)))
emit("Coast.svg", svg(620, 90, path("M160 90Q260 -30 360 40Q440 10 620 90Z", "#A9DDF0"), path("M0 90Q120 0 210 56Q290 30 380 90Z", "#8FD6E2"), pivot=(0.5, 0)))
emit("Wave.svg", svg(170, 44, line("M10 12q25 34 50 0q25 34 50 0q25 34 50 0", WHITE, 9, opacity=0.55)))
emit("Glint.svg", svg(220, 44, line("M10 10h110m26 0h14M70 34h140", WHITE, 10, opacity=0.28)))
emit(
    "Foam.svg",
    svg(1640, 700, path(blob(780, 318, 4, 820, 350), "#B8F6F5", opacity=0.33), path(blob(708, 274, 1, 820, 350), WHITE, opacity=0.55), scale=0.6),
)
film = radial((WHITE, 0.05), ("#B6FF9A", 0.2), ("#E3FFD6", 0.75))
emit("Bubble.svg", svg(110, 110, circle(55, 55, 50, film, stroke=WHITE, stroke_width=4), line("M26 48Q30 28 50 24", WHITE, 8)))
emit("Puff.svg", svg(160, 160, emoji("cloud", 80, 80, 160)))


def afloat(picture, width):
    """Cuts a picture off at the waterline, y = 0, inside a ring of foam."""
    ring = ellipse(0, 0, width, width * 0.2, WHITE, opacity=0.4)
    return ring + clipped(f"M-300 -400H300V-6H{width * 0.8}Q0 {width * 0.24} {-width * 0.8} -6H-300Z", picture)


boat = (
    line("M0 -40V-240", "#8A5429", 9)
    + soft("M14 -222Q96 -150 104 -72H14Z", lit(YELLOW), 8)
    + soft("M-14 -196Q-70 -140 -86 -72H-14Z", WHITE, 8)
    + soft("M4 -250l40 10l-40 12Z", RED, 5)
    + soft("M-110 -48H116L76 20H-76Z", lit(RED), 14)
    + line("M-106 -46H112", WHITE, 12)
)
SWIMMERS = [
    afloat(emoji("spouting-whale", 0, -86, 250), 150),
    afloat(boat, 140),
    afloat(emoji("duck", 0, -54, 150), 100),
    afloat(emoji("dolphin", 0, -70, 210), 110),
    afloat(emoji("octopus", 0, -56, 170), 110),
]
# They pass quicker than the islands, so that one lies on either side of whichever island is in front.
GAP = 1484
foreground = Scenery("", "Sea")
for index in range(11):
    foreground.add(SWIMMERS[(index + 1) % len(SWIMMERS)], (index - 0.5) * GAP, 450 + 30 * (index % 2), bob=9, sway=4, period=2.6 + index % 3 * 0.5)
foreground.write()
