"""The set and the speaker of the onboarding call's film."""

from art import WHITE, ellipse, emoji, gradient, rect, shadow, svg
from cast import HEIGHT, WIDTH, figure
from kelvaro import emit

for pose in ("stand", "wave", "cheer"):
    for mood in ("smile", "laugh"):
        emit(f"azul_{pose}_{mood}.svg", svg(WIDTH, HEIGHT, figure("azul", pose, mood)))

emit(
    "lookout.svg",
    svg(
        1280,
        720,
        rect(0, 0, 1280, 720, gradient("#FFB6E0", "#FFE9C2", "#FFF6DC")),
        emoji("sun", 90, 90, 190),
        *(emoji("cloud", x, y, size, opacity=0.85) for x, y, size in ((560, 70, 150), (1210, 250, 170))),
        rect(0, 480, 1280, 240, gradient("#5EDDEA", "#2494F2")),
        ellipse(330, 770, 760, 200, WHITE, opacity=0.4),
        ellipse(330, 780, 720, 190, "#FFE2A0"),
        ellipse(330, 790, 650, 175, gradient("#8BE05A", "#2FAE3C")),
        emoji("palm-tree", 60, 500, 330),
        emoji("sailboat", 1170, 590, 130),
        emoji("tulip", 640, 660, 80),
        emoji("sunflower", 740, 680, 80),
        shadow(330, 700, 190),
    ),
)
