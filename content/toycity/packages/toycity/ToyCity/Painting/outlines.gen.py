"""The colouring book's pages: black outlines on nothing, whose lines close every region, and their thumbnails.

The pages are 1024 units at 1.6 times the usual resolution, so one unit is one pixel of the canvas; lines 12 wide leave a
core of exact black after the canvas sharpens their smooth rims."""

import math

from art import INK, PAPER, WHITE, circle, ellipse, group, path, rect, svg, tag
from kelvaro import emit

SIZE, LINE = 1024, 12


def stroke(markup):
    return tag("g", markup, fill="none", stroke="#000000", stroke_width=LINE, stroke_linejoin="round",
               stroke_linecap="round")


def petals(cx, cy, count, reach, width):
    return "".join(ellipse(0, -reach, width, reach * 0.8, "none", transform=f"translate({cx} {cy}) rotate({i * 360 / count})")
                   for i in range(count))


PAGES = {
    "House": rect(212, 470, 600, 420, "none") + path("M172 480L512 170L852 480Z", "none") + rect(452, 690, 120, 200, "none")
    + rect(272, 560, 130, 110, "none") + rect(622, 560, 130, 110, "none") + rect(640, 230, 80, 140, "none")
    + path("M60 890H964", "none"),
    "Cat": circle(512, 560, 300, "none") + path("M262 400L250 150L420 290", "none") + path("M762 400L774 150L604 290", "none")
    + circle(400, 520, 55, "none") + circle(624, 520, 55, "none") + path("M480 640L544 640L512 680Z", "none")
    + path("M512 680Q470 760 420 730M512 680Q554 760 604 730", "none"),
    "Fish": path("M170 512Q420 220 720 512Q420 804 170 512Z", "none") + path("M720 512L900 360L900 664Z", "none")
    + circle(300, 470, 40, "none") + path("M420 330Q470 512 420 694", "none") + path("M540 320Q600 512 540 704", "none")
    + circle(820, 200, 40, "none") + circle(900, 120, 28, "none"),
    "Flower": circle(512, 380, 100, "none") + petals(512, 380, 8, 190, 70) + path("M512 480V940", "none")
    + path("M512 760Q380 640 300 760Q400 820 512 760Z", "none") + path("M512 700Q640 580 720 700Q620 760 512 700Z", "none"),
    "Car": path("M120 640V520Q130 470 200 460L330 330H690L800 460Q900 470 910 540V640Z", "none")
    + circle(300, 660, 95, "none") + circle(730, 660, 95, "none") + path("M370 370H500V460H290Z", "none")
    + path("M550 370H660L740 460H550Z", "none") + path("M60 790H964", "none"),
    "Sun": circle(512, 512, 210, "none") + "".join(
        path(f"M{512 + 270 * math.cos(a):.0f} {512 + 270 * math.sin(a):.0f}L{512 + 430 * math.cos(a + 0.2):.0f} "
             f"{512 + 430 * math.sin(a + 0.2):.0f}L{512 + 300 * math.cos(a + 0.45):.0f} {512 + 300 * math.sin(a + 0.45):.0f}Z",
             "none") for a in [i * math.pi / 6 for i in range(12)])
    + circle(440, 470, 35, "none") + circle(584, 470, 35, "none") + path("M420 580Q512 660 604 580", "none"),
    "Butterfly": ellipse(512, 512, 40, 250, "none") + path("M500 420Q300 120 150 300Q120 500 500 500Z", "none")
    + path("M524 420Q724 120 874 300Q904 500 524 500Z", "none") + path("M500 540Q250 560 250 740Q380 860 500 640Z", "none")
    + path("M524 540Q774 560 774 740Q644 860 524 640Z", "none") + circle(300, 330, 50, "none") + circle(724, 330, 50, "none"),
    "Rocket": path("M512 90Q680 260 660 620H364Q344 260 512 90Z", "none") + circle(512, 370, 80, "none")
    + path("M364 520L240 700L364 680Z", "none") + path("M660 520L784 700L660 680Z", "none")
    + path("M420 620L400 760H624L604 620Z", "none") + path("M440 760Q512 940 584 760Z", "none"),
}

emit("Pages/Blank.svg", svg(SIZE, SIZE, rect(0, 0, SIZE, SIZE, WHITE, opacity=0), scale=1.6, trim=False))
for name, drawing in PAGES.items():
    emit(f"Pages/{name}.svg", svg(SIZE, SIZE, stroke(drawing), scale=1.6, trim=False))
    emit(f"Thumbs/{name}.svg", svg(300, 300, rect(0, 0, 300, 300, WHITE, 30),
                                   group(stroke(drawing), scale=260 / SIZE, x=20, y=20), trim=False))
emit("Thumbs/Blank.svg", svg(300, 300, rect(0, 0, 300, 300, WHITE, 30), trim=False))
emit("Pages/names.json", ["Blank"] + list(PAGES))
