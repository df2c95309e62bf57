"""The pictures of the win dialog, which is built in."""

import tuco
from art import group, svg
from kelvaro import emit
from mine_art import rating_star

emit("Star.svg", svg(300, 300, rating_star(150, 156, 146, True)))
emit("NoStar.svg", svg(300, 300, rating_star(150, 156, 146, False)))
emit("Cheer.svg", svg(440, 440, group(tuco.bag(), tuco.figure("Cheer"), x=226, y=410, scale=1.25)))
emit("Jumps.svg", svg(190, 190, group(tuco.figure("Rise"), x=80, y=176, scale=0.54, turn=12)))
