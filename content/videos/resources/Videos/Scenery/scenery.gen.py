"""An evening fair: the backdrop of the videos section, and what moves in front of it."""

from random import uniform

from art import GREEN, ORANGE, PINK, RED, SKY, TEAL, WHITE, YELLOW
from art import circle, ellipse, emoji, gradient, group, lighter, line, path, radial, rect, star, svg
from cast import HEIGHT, WIDTH, figure
from kelvaro import emit

# As wide as the widest screen; narrower ones see its middle.
W, H = 3420, 1536


def hill(top, swell, waves, shift, *colours):
    step = W / waves
    steps = f"M{-shift} {H}V{top}"
    for index in range(waves + 1):
        x = index * step - shift
        steps += f"Q{x + step / 2} {top + swell * (1 if index % 2 else -1)} {x + step} {top}"
    return path(steps + f"V{H}Z", gradient(*colours))


def backdrop():
    sky = rect(0, 0, W, H, gradient("#5B2FD6", "#8447EC", "#C45EE6", "#FF8FC0", "#FFD39A"))
    glow = ellipse(W / 2, 1330, 1500, 620, radial(("#FFF0B8", 0.75), ("#FFF0B8", 0)))
    stars = "".join(star(uniform(0, W), uniform(10, 640), uniform(6, 17), WHITE, opacity=uniform(0.15, 0.5)) for _ in range(70))
    far = hill(1190, 170, 6, 180, "#B57BF0", "#8E5BE0")
    middle = hill(1310, 130, 5, 480, "#4FD9C4", "#1FA9B8")
    near = hill(1410, 90, 4, 420, "#8BE25C", "#3DB548")
    flowers = "".join(
        emoji(("tulip", "blossom", "mushroom", "sunflower")[index % 4], 60 + index * 143 + uniform(-30, 30), uniform(1470, 1515), uniform(52, 72))
        for index in range(24)
    )
    return svg(W, H, sky, glow, stars, far, middle, near, flowers, scale=0.75)


def bunting():
    """One swag of flags."""
    colours = (YELLOW, SKY, PINK, GREEN, ORANGE, TEAL, RED)
    flags = ""
    for index, colour in enumerate(colours):
        t = (index + 0.5) / len(colours)
        flag = path("M-33 0H33L0 72Z", gradient(lighter(colour), colour), stroke=colour, stroke_width=6, stroke_linejoin="round")
        flags += group(flag, x=700 * t, y=6 + 320 * t * (1 - t), turn=25 * (1 - 2 * t))
    return svg(700, 170, flags, line("M0 4Q350 164 700 4", WHITE, 7), pivot=(0.5, 1))


def cloud():
    puffs = "".join(circle(x, y, radius, WHITE) for x, y, radius in ((130, 110, 66), (230, 86, 80), (320, 122, 56)))
    return svg(440, 190, group(puffs, rect(20, 112, 400, 72, WHITE, 36), opacity=0.26), scale=0.6)


emit("Backdrop.svg", backdrop())
emit("Bunting.svg", bunting())
emit("Cloud.svg", cloud())
for name, pose, mood in (("verde", "wave", "laugh"), ("rosa", "cheer", "joy")):
    emit(f"{name.title()}.svg", svg(WIDTH, HEIGHT, figure(name, pose, mood), pivot=(0.5, 0), scale=0.6))
