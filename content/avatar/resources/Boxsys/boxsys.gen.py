"""The reward-box screen: the clock on a timed box, its two hands, the stand of each slot and the empty slot's present."""

from art import *
from kelvaro import emit

ticks = [
    line(f"M{100 + 70 * math.sin(a):.1f} {100 - 70 * math.cos(a):.1f}L{100 + 80 * math.sin(a):.1f} {100 - 80 * math.cos(a):.1f}",
         INK, 8 if i % 3 == 0 else 4)
    for i, a in enumerate(j * math.pi / 6 for j in range(12))
]
emit("Clock.svg", svg(
    200, 200,
    shadow(100, 110, 96),
    circle(100, 100, 96, gradient(lighter(SKY, 0.2), darker(SKY, 0.2))),
    circle(100, 100, 84, radial(WHITE, WHITE, "#E6EEFF", radius=0.6)),
    *ticks,
))
# The hands turn about their pivot, the clock's middle.
emit("MinuteHand.svg", svg(40, 160, line("M20 80L20 20", INK, 12), circle(20, 80, 14, INK), pivot="0.5 0.5", trim=False))
emit("SecondHand.svg", svg(40, 180, line("M20 90L20 16", RED, 5), circle(20, 90, 9, RED), pivot="0.5 0.5", trim=False))

# A box that has not come yet: a present drawn in dashes.
emit("Waiting.svg", svg(
    400, 420,
    rect(40, 150, 320, 250, WHITE, 40, fill_opacity=0.22, stroke=WHITE, stroke_width=10, stroke_dasharray="26 20"),
    rect(20, 90, 360, 80, WHITE, 30, fill_opacity=0.3, stroke=WHITE, stroke_width=10, stroke_dasharray="26 20"),
    rect(175, 90, 50, 310, WHITE, fill_opacity=0.35),
    text("?", 200, 330, 150, WHITE, outline=INK, weight=700),
))

# The stand under each slot.
emit("Stand.svg", svg(
    460, 140,
    shadow(230, 96, 220, 40),
    ellipse(230, 70, 220, 56, gradient(darker(VIOLET, 0.1), INK)),
    ellipse(230, 56, 200, 42, gradient("#E4D8FF", WHITE)),
    ellipse(230, 56, 160, 28, "none", stroke=YELLOW, stroke_width=6),
))
