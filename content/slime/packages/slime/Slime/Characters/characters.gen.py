"""Whoever rides the bubble, and the bubble: a skin to tint, behind the rider, and a gloss in front."""

import cast
from art import VIOLET, WHITE, circle, ellipse, emoji, group, line, path, radial, svg, text
from kelvaro import emit
from slime_art import blob

for name in cast.NAMES:
    emit(f"{name.title()}.svg", svg(cast.WIDTH, cast.HEIGHT, cast.figure(name, "cheer", "laugh"), scale=1.3))

dice = emoji("game-die", 200, 310, 300, turn=-8)
marks = text("?", 200, 80, 170, outline=VIOLET) + group(text("?", 0, 0, 110, outline=VIOLET), x=70, y=130, turn=-20)
marks += group(text("?", 0, 0, 110, outline=VIOLET), x=330, y=130, turn=20)
emit("Random.svg", svg(cast.WIDTH, cast.HEIGHT, dice, marks, scale=1.3))

OUTLINE = blob(350, 350, 322, 5, 0.006)
skin = radial((WHITE, 0.62), (WHITE, 0.64), (WHITE, 0.7), (WHITE, 0.82), WHITE)
goo = path("M62 470Q140 430 210 490T370 510T530 480T640 470A316 316 0 0 1 62 470Z", WHITE, opacity=0.75)
emit("Skin.svg", svg(700, 700, path(OUTLINE, skin), goo, path(OUTLINE, "none", stroke="#B8B8B8", stroke_width=30)))
emit("Light.svg", svg(700, 700, circle(350, 330, 290, radial((WHITE, 0.85), (WHITE, 0.55), (WHITE, 0))), scale=0.3))
emit(
    "Gloss.svg",
    svg(
        700,
        700,
        path(blob(350, 350, 338, 5, 0.006), "none", stroke=WHITE, stroke_width=12),
        line("M112 262A256 256 0 0 1 236 122", WHITE, 44, opacity=0.9),
        circle(300, 98, 21, WHITE, opacity=0.9),
        line("M604 430A266 266 0 0 1 470 588", WHITE, 20, opacity=0.6),
        ellipse(176, 560, 15, 15, WHITE, opacity=0.55),
        ellipse(226, 598, 9, 9, WHITE, opacity=0.55),
    ),
)
