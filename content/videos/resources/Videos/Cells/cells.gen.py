from art import WHITE, rect, svg
from kelvaro import emit

# Lies over a thumbnail's edge, and so rounds its corners without a mask.
emit("Rim.svg", svg(120, 120, rect(8, 8, 104, 104, "none", 36, stroke=WHITE, stroke_width=16), border=52, scale=1.5))
