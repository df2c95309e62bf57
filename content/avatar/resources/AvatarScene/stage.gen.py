"""The avatar maker's stage: the pedestals that the avatars stand on, the place of a slot that waits for its first
avatar, the hint that a gem can be changed, the share card's ribbon and frame, and the picker's marks."""
import math

from art import (INK, ORANGE, PAPER, VIOLET, WHITE, YELLOW, ball, circle, darker, define, ellipse, gradient, group, lighter, line, path,
                 radial, rect, shadow, star, svg, tag)
from kelvaro import emit

FRAME = (800, 1200)


def pedestal(top, side, trim):
    """A round toy stage of two tiers, seen from a little above, with studs round its foot; the soles stand at the
    middle of its top."""
    foot = (path("M10 150L10 196A310 60 0 0 0 630 196L630 150Z", gradient(darker(side, 0.05), darker(side, 0.4)))
            + ellipse(320, 150, 310, 60, gradient(lighter(side, 0.3), side)))
    studs = "".join(ball(320 + 292 * math.cos(a), 178 + 56 * math.sin(a), 15, trim)
                    for a in (0.35, 0.75, 1.15, 1.57, 1.99, 2.39, 2.79))
    tier = (path("M42 84L42 132A278 54 0 0 0 598 132L598 84Z", gradient(side, darker(side, 0.3)))
            + path("M42 112A278 54 0 0 0 598 112", "none", stroke=WHITE, stroke_width=9, opacity=0.45)
            + ellipse(320, 84, 278, 54, gradient(lighter(top, 0.4), top))
            + ellipse(320, 84, 278, 54, "none", stroke=lighter(top, 0.6), stroke_width=10)
            + ellipse(320, 82, 205, 36, "none", stroke=WHITE, stroke_width=7, opacity=0.6, stroke_dasharray="22 16")
            + ellipse(236, 66, 84, 13, WHITE, opacity=0.35))
    return svg(640, 260, shadow(320, 226, 318, 36, 0.4), foot, studs, tier)


emit("Pedestal.svg", pedestal("#C3A8FF", "#7440E8", YELLOW))
emit("PedestalLocked.svg", pedestal("#D3CEE4", "#8C84B0", "#F1ECFF"))

# A slot without an avatar: the child's outline cut out of soft lilac card with a white rim, like a toy that waits to
# be painted, and a plus on its chest.
outline = f'<use href="art:avatar/resources/Avatar/Silhouette" x="0" y="0" width="{FRAME[0]}" height="{FRAME[1]}"/>'
rim = define("filter", tag("feMorphology", **{"in": "SourceAlpha"}, operator="dilate", radius=14, result="grown"),
             tag("feFlood", flood_color=WHITE), tag("feComposite", in2="grown", operator="in"),
             x="-10%", y="-10%", width="120%", height="120%")
card = define("filter", tag("feFlood", flood_color="#D9CCFF"), tag("feComposite", in2="SourceAlpha", operator="in"))
emit("Available.svg", svg(*FRAME,
                          ellipse(400, 640, 330, 520, radial((WHITE, 0.35), (WHITE, 0))),
                          group(outline, filter=rim, opacity=0.85),
                          group(outline, filter=card, opacity=0.8),
                          circle(400, 772, 118, INK, opacity=0.18),
                          circle(400, 760, 112, gradient(lighter(VIOLET, 0.4), VIOLET), stroke=WHITE, stroke_width=16),
                          ellipse(366, 706, 46, 20, WHITE, opacity=0.4, transform="rotate(-25 366 706)"),
                          line("M400 700L400 820M340 760L460 760", WHITE, 30),
                          trim=False))

# A round badge beside the gem, with two arrows that chase each other: the gem can be changed.
arrow = (path("M-52 8A54 54 0 0 1 30 -46", "none", stroke=WHITE, stroke_width=15, stroke_linecap="round")
         + path("M18 -70L52 -40L10 -24Z", WHITE, stroke=WHITE, stroke_width=6, stroke_linejoin="round"))
emit("GemSwap.svg", svg(160, 160, group(circle(0, 6, 72, INK, opacity=0.25),
                                         circle(0, 0, 72, gradient(lighter(ORANGE, 0.3), ORANGE), stroke=WHITE, stroke_width=10),
                                         ellipse(-22, -40, 30, 12, WHITE, opacity=0.45),
                                         arrow, group(arrow, turn=180), x=80, y=80)))

# The floor of the stage that the ring stands on, lit from the middle.
emit("Floor.svg", svg(2400, 700,
                      ellipse(1200, 350, 1190, 340, radial((WHITE, 0.5), ("#C9B6FF", 0.35), ("#9E74FF", 0))),
                      ellipse(1200, 350, 980, 250, "none", stroke=WHITE, stroke_width=10, opacity=0.35,
                              stroke_dasharray="40 30"),
                      ellipse(1200, 350, 700, 170, "none", stroke=WHITE, stroke_width=8, opacity=0.25),
                      trim=False))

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
