"""The sheet under the canvas, a little larger than it, with a soft shadow."""

from art import INK, WHITE, rect, svg
from kelvaro import emit

emit("Paper.svg", svg(1104, 1120, rect(6, 22, 1092, 1092, INK, 30, opacity=0.18), rect(0, 0, 1104, 1104, WHITE, 30),
                      scale=0.5))
