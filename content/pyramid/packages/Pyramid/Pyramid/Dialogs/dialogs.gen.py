"""The pictures of the papyrus, the sphinx's quiz and the win."""

from art import GREEN, INK, ORANGE, WHITE, YELLOW, circle, emoji, gradient, group, line, path, radial, rect, svg, text
from cast import placed
from kelvaro import emit


def pyramids(x, y, size):
    half = size / 2
    return (path(f"M{x - half} {y + half * 0.7}L{x - half * 0.2} {y - half * 0.6}L{x + half * 0.6} {y + half * 0.7}Z",
                 gradient("#F6CE7A", "#C9913F"))
            + path(f"M{x - half * 0.1} {y + half * 0.7}L{x + half * 0.45} {y - half * 0.1}L{x + half} {y + half * 0.7}Z",
                   gradient("#EDBE66", "#B98336")))


# The papyrus: the sphinx's six answers above, and the order of the weather below.
answers = [emoji("globe-showing-europe-africa", 0, 0, 190), emoji("water-wave", 0, 0, 190), emoji("crown", 0, 0, 190),
           emoji("scroll", 0, 0, 190), emoji("sun-with-face", 0, 0, 190), pyramids(0, 0, 200)]
cells = [group(circle(0, 0, 130, radial(("#FFFFFF", 0.55), ("#FFFFFF", 0))), picture, x=250 + 300 * (i % 6), y=300)
         for i, picture in enumerate(answers)]
weather = [emoji("snowflake", 560, 700, 220), emoji("cloud-with-rain", 1000, 700, 230), emoji("sun", 1440, 700, 230)]
arrows = [line(f"M{x} 700h140m-50 -45l50 45l-50 45", "#8A5A2E", 26) for x in (710, 1150)]
emit("PapyrusPicture.svg", svg(
    2000, 1000, rect(80, 40, 1840, 920, gradient("#FFF3CF", "#EBCB86"), 30),
    rect(30, 0, 90, 1000, gradient("#C9A460", "#8A5A2E"), 44), rect(1880, 0, 90, 1000, gradient("#C9A460", "#8A5A2E"), 44),
    line("M160 500H1840", "#C9A460", 10, stroke_dasharray="30 30"), *cells, *weather, *arrows))

# The winners: the host and the co-host before the pyramid, under the sun.
emit("WinPicture.svg", svg(
    1400, 800, circle(700, 380, 380, radial(("#FFF6B0", 0.9), ("#FFD23F", 0.35), ("#FFD23F", 0))),
    emoji("sun", 700, 200, 260), pyramids(700, 470, 760),
    placed("quenlo", 380, 790, 560, "cheer", "joy"), placed("zia", 1030, 790, 540, "cheer", "laugh"),
    emoji("sparkles", 190, 260, 160), emoji("sparkles", 1230, 230, 140)))
