"""The avatar maker's stage: the pedestals that the avatars stand on, the place of a slot that waits for its first
avatar, the hint that a gem can be changed, the share card's ribbon and frame, and the picker's marks."""
import math

from art import (INK, PAPER, VIOLET, WHITE, YELLOW, circle, darker, ellipse, gradient, group, lighter, line, path, radial, rect,
                 shadow, star, svg)
from kelvaro import emit

FRAME = (800, 1200)


def pedestal(top, side, rim):
    """A round toy plinth seen from a little above; the soles stand at its centre."""
    body = (shadow(320, 168, 300, 44, 0.35)
            + path("M20 70L20 120A300 62 0 0 0 620 120L620 70Z", gradient(side, darker(side, 0.25), across=False))
            + ellipse(320, 70, 300, 62, gradient(lighter(top, 0.25), top))
            + ellipse(320, 70, 300, 62, "none", stroke=rim, stroke_width=10)
            + ellipse(320, 66, 230, 40, "none", stroke=WHITE, stroke_width=6, opacity=0.45))
    sparkles = "".join(star(320 + 250 * math.cos(a), 124 + 40 * math.sin(a), 9, WHITE, opacity=0.7) for a in (0.4, 1.5, 2.6))
    return svg(640, 200, body, sparkles)


emit("Pedestal.svg", pedestal("#B99CFF", "#7440E8", "#E4D8FF"))
emit("PedestalLocked.svg", pedestal("#C9C3DA", "#8C84B0", "#E7E3F0"))

# A slot without an avatar: the child's outline, soft and dashed, with a plus on its chest.
outline = f'<use href="art:avatar/resources/Avatar/Silhouette" x="0" y="0" width="{FRAME[0]}" height="{FRAME[1]}"/>'
emit("Available.svg", svg(*FRAME,
                          group(outline, opacity=0.42),
                          circle(400, 760, 92, gradient(lighter(VIOLET, 0.35), VIOLET), stroke=WHITE, stroke_width=14),
                          line("M400 710L400 810M350 760L450 760", WHITE, 26),
                          trim=False))

# Two arrows that chase each other round the gem.
arrow = (path("M-120 0A120 120 0 0 1 78 -91", "none", stroke=WHITE, stroke_width=22, stroke_linecap="round")
         + path("M56 -128L112 -78L44 -52Z", WHITE, stroke=WHITE, stroke_width=8, stroke_linejoin="round"))
emit("GemSwap.svg", svg(300, 300, group(circle(0, 0, 146, "none", stroke=INK, stroke_width=5, opacity=0.18), arrow,
                                        group(arrow, turn=180), x=150, y=150)))

# The share card.
emit("Ribbon.svg", svg(1100, 200,
                       path("M0 40L90 40L60 110L90 180L0 180Z", darker(WHITE, 0.35)),
                       path("M1100 40L1010 40L1040 110L1010 180L1100 180Z", darker(WHITE, 0.35)),
                       rect(60, 10, 980, 160, gradient(WHITE, "#E8E8E8"), 28),
                       rect(80, 24, 940, 40, WHITE, 20, opacity=0.6), border=(120, 60, 120, 60)))
emit("CardBack.svg", svg(1200, 1200,
                         rect(0, 0, 1200, 1200, gradient("#9E74FF", "#6A3BE0", "#4D22AD"), 90),
                         circle(600, 560, 520, radial((WHITE, 0.35), (WHITE, 0))),
                         "".join(star(x, y, r, YELLOW, opacity=0.8) for x, y, r in ((150, 170, 30), (1040, 230, 24), (120, 900, 20),
                                                                                     (1080, 960, 34), (980, 120, 14))),
                         rect(30, 30, 1140, 1140, "none", 70, stroke=WHITE, stroke_width=14, opacity=0.5)))

# The picker's marks: the ring round a chosen cell or swatch, and its tick.
emit("Chosen.svg", svg(240, 240, rect(8, 8, 224, 224, "none", 44, stroke=VIOLET, stroke_width=14),
                       rect(20, 20, 200, 200, "none", 34, stroke=WHITE, stroke_width=6, opacity=0.9), border=60))
emit("Tick.svg", svg(96, 96, circle(48, 48, 44, gradient(lighter("#2FAE3C", 0.3), "#2FAE3C"), stroke=WHITE, stroke_width=8),
                     line("M28 50L42 64L68 34", WHITE, 11)))
emit("SwatchRing.svg", svg(140, 140, circle(70, 70, 62, "none", stroke=VIOLET, stroke_width=12),
                           circle(70, 70, 52, "none", stroke=WHITE, stroke_width=6)))
emit("Swatch.svg", svg(120, 120, circle(60, 60, 54, WHITE), circle(60, 60, 54, "none", stroke=INK, stroke_width=4, opacity=0.15),
                       ellipse(44, 38, 18, 10, WHITE, opacity=0.5, transform="rotate(-30 44 38)")))
