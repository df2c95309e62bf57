"""The ground, and the plants and buildings that several islands share."""

import math
import random

from art import *
from cast import placed

SAND = "#FFE3A1"
GRASS = "#63CC45"
EARTH = "#C9803F"
WOOD = "#B9713A"
GLASS = gradient("#D8F6FF", "#6CC6FA")
RAINBOW = (RED, ORANGE, YELLOW, "#5ED353", "#3FB2FA", "#9566F5")


def rounded(colour):
    """A fill that makes an upright shape look round, lit from the left."""
    return gradient(colour, lighter(colour, 0.35), colour, darker(colour, 0.12), darker(colour, 0.22), across=True)


def lit(colour):
    return gradient(lighter(colour, 0.3), colour, darker(colour, 0.08))


def soft(steps, fill, corner=24, **attributes):
    """A shape with its corners rounded off."""
    return path(steps, fill, stroke=fill, stroke_width=corner, stroke_linejoin="round", **attributes)


def clipped(steps, *children):
    return group(*children, clip_path=define("clipPath", path(steps, WHITE)))


def _coast(radius_x, radius_y, seed, angle):
    swell = 1 + 0.03 * math.sin(3 * angle + seed) + 0.022 * math.sin(5 * angle + 2.3 * seed)
    return radius_x * swell * math.cos(angle), radius_y * swell * math.sin(angle)


def blob(radius_x, radius_y, seed=0, x=0, y=0):
    """The steps of an ellipse with a gently uneven edge."""
    points = (_coast(radius_x, radius_y, seed, math.tau * index / 120) for index in range(120))
    return "M" + "L".join(f"{x + dx:.1f} {y + dy:.1f}" for dx, dy in points) + "Z"


def _slab(radius_x, radius_y, seed, top, thickness, fill):
    return "".join(path(blob(radius_x, radius_y, seed, y=top + depth), fill) for depth in range(thickness, -1, -4))


def ground(top=GRASS, cliff=EARTH, beach=SAND, seed=1, drip=14, tufts=True):
    """A beach, and a cliff on it with a cover that hangs `drip` over its edge."""
    chance = random.Random(seed)
    parts = [
        _slab(655, 228, seed + 2, 58, 24, rounded(darker(beach, 0.2))),
        path(blob(655, 228, seed + 2, y=58), gradient(beach, lighter(beach, 0.3))),
        path(blob(598, 196, seed, y=66), darker(beach, 0.4), opacity=0.25),
        _slab(578, 184, seed, 48, 16, rounded(darker(cliff, 0.16))),
        _slab(580, 186, seed, -8, 52, rounded(cliff)),
    ]
    for index in range(1, 22):
        x, y = _coast(578, 186, seed, math.pi * (index + chance.uniform(-0.3, 0.3)) / 22)
        parts.append(ellipse(x * 0.985, y + chance.uniform(30, 48), 13, 7, lighter(cliff, 0.3), opacity=0.6))
    edge = darker(top, 0.14)
    for index in range(1, 34):
        x, y = _coast(556, 182, seed, math.acos(1 - index / 17))
        parts.append(rect(x - 21, y - 30, 42, 46 + drip * chance.uniform(0.1, 1.6), edge, 21))
    parts.append(_slab(586, 190, seed, -10, 12, edge))
    parts.append(path(blob(586, 190, seed, y=-12), radial(lighter(top, 0.4), lighter(top, 0.2), top, y=0.55, radius=0.55)))
    for _ in range(30):
        share = chance.uniform(0.45, 0.92)
        x, y = _coast(586 * share, 190 * share, seed, chance.uniform(0, math.tau))
        if tufts:
            parts.append(line(f"M{x - 12:.0f} {y - 22:.0f}l6 11m6 0v-17m6 17l6 -11", edge, 5, opacity=0.6))
        else:
            parts.append(ellipse(x, y - 12, 14, 5, edge, opacity=0.35))
    return "".join(parts)


def pool(x, y, width, colour, rim, seed=0):
    depth = width * 0.32
    return (
        path(blob(width + 14, depth + 9, seed, x, y), rim)
        + path(blob(width, depth, seed, x, y), gradient(darker(colour, 0.12), colour, lighter(colour, 0.35)))
        + line(f"M{x - width * 0.55} {y + depth * 0.1}h{width * 0.3}m{width * 0.25} {depth * 0.35}h{width * 0.4}", WHITE, 7, opacity=0.6)
    )


def bush(x, y, size, colour="#3DB34A", berries=None, grounded=True):
    parts = [shadow(x, y, size * 1.5)] if grounded else []
    for dx, dy, radius in ((-0.75, -0.45, 0.6), (0.75, -0.42, 0.56), (0, -0.72, 0.8)):
        fill = radial(lighter(colour, 0.4), colour, darker(colour, 0.2), x=0.4, y=0.25, radius=0.8)
        parts.append(circle(x + dx * size, y + dy * size, radius * size, fill))
    if berries:
        parts += [ball(x + dx * size, y - dy * size, size * 0.14, berries) for dx, dy in ((-0.8, 0.5), (-0.2, 1.1), (0.2, 0.5), (0.85, 0.6))]
    return "".join(parts)


def flowers(*places):
    parts = []
    for index, (x, y) in enumerate(places):
        colour = (WHITE, PINK, YELLOW)[index % 3]
        parts += [circle(x + 11 * math.sin(turn * math.tau / 5), y - 9 * math.cos(turn * math.tau / 5), 8, colour) for turn in range(5)]
        parts.append(circle(x, y, 6, ORANGE))
    return "".join(parts)


def palm(height, lean=50):
    """Around its foot."""
    trunk = f"M0 0Q{lean * 0.1} {-height * 0.6} {lean} {-height}"
    parts = [line(trunk, "#A9652F", 36), path(trunk, "none", stroke="#D08F4E", stroke_width=36, stroke_dasharray="22 12")]
    for turn, flip, colour in ((-62, 0, "#259A3E"), (-58, 1, "#259A3E"), (22, 0, "#2FAE3C"), (22, 1, "#2FAE3C"), (-18, 0, "#4CC94A"), (-16, 1, "#4CC94A")):
        leaf = path("M0 0C40 -62 130 -56 172 26C150 12 140 14 128 2L116 16C100 4 90 6 80 -2L68 12C44 2 24 8 0 0Z", lit(colour))
        parts.append(group(leaf, x=lean, y=-height, turn=-turn if flip else turn, flip=flip, scale=0.4 + height / 620))
    parts += [ball(lean + dx, -height + dy, 19, "#8A4E25") for dx, dy in ((-19, 16), (19, 16), (0, 32))]
    return shadow(0, 6, 70) + "".join(parts)


def arch(x, y, width, height, fill, **attributes):
    """A door or a window, standing on x, y."""
    return path(f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0v{height - width / 2}Z", fill, **attributes)


def window(x, y, width, height, frame=WHITE):
    return arch(x, y, width, height, GLASS, stroke=frame, stroke_width=9, stroke_linejoin="round") + line(
        f"M{x} {y}v{-height}M{x - width / 2} {y - height * 0.45}h{width}", frame, 5
    )


def cone(x, y, width, height, colour):
    """A pointed roof with its eaves at y."""
    half = width / 2
    return soft(f"M{x - half} {y}Q{x - half * 0.3} {y - height * 0.4} {x} {y - height}Q{x + half * 0.3} {y - height * 0.4} {x + half} {y}Q{x} {y + half * 0.36} {x - half} {y}Z", rounded(colour), 16)


def drum(x, y, width, height, fill):
    """The side of a cylinder that stands on x, y."""
    return path(f"M{x - width / 2} {y - height}v{height}a{width / 2} {width * 0.11} 0 0 0 {width} 0v{-height}Z", fill)


def house(x, y, width, height, wall, roof):
    half = width / 2
    gable = f"M{x - half - 14} {y - height + 8}L{x} {y - height - half * 0.85}L{x + half + 14} {y - height + 8}"
    return (
        shadow(x, y, width * 0.75)
        + soft(f"M{x - half} {y}v{-height}l{half} {-half * 0.8}l{half} {half * 0.8}v{height}Z", lit(wall), 14)
        + group(line(gable, darker(roof, 0.2), 34), y=9)
        + line(gable, roof, 32)
        + arch(x - half * 0.42, y + 6, width * 0.3, height * 0.62, lit(roof))
        + window(x + half * 0.45, y - height * 0.3, width * 0.26, height * 0.42)
        + circle(x, y - height - half * 0.1, width * 0.09, GLASS, stroke=WHITE, stroke_width=7)
    )


def flag(colour):
    """Around the foot of its pole."""
    return line("M0 0V-74", WHITE, 8) + soft("M5 -72Q36 -78 70 -52Q36 -46 5 -34Z", lit(colour), 8)


def eye(x, y, size):
    return (
        ellipse(x, y, size, size * 1.15, WHITE)
        + circle(x + size * 0.08, y + size * 0.15, size * 0.6, "#2B1657")
        + circle(x - size * 0.12, y - size * 0.12, size * 0.22, WHITE)
    )


def face(x, y, size):
    """Two eyes, rosy cheeks and a laugh."""
    mouth = "M-34 34Q0 44 34 34Q30 82 0 82Q-30 82 -34 34Z"
    return group(
        eye(-48, -10, 32),
        eye(48, -10, 32),
        *(ellipse(side * 96, 38, 22, 13, PINK, opacity=0.75) for side in (-1, 1)),
        path(mouth, "#7C1F47"),
        clipped(mouth, ellipse(0, 82, 22, 20, "#FF7A93")),
        x=x,
        y=y,
        scale=size,
    )


def crystals(x, y, size, colour):
    shard = (
        soft("M-26 0V-96L0 -134L26 -96V0Z", colour, 6)
        + path("M-26 0V-96L0 -134L-6 -92V0Z", lighter(colour, 0.55))
        + path("M26 0V-96L0 -134L12 -92V0Z", darker(colour, 0.18))
    )
    cluster = group(shard, x=-22, turn=-30, scale=0.7), group(shard, x=24, turn=28, scale=0.62), group(shard, y=4)
    return group(shadow(0, 2, 80), *cluster, x=x, y=y, scale=size)


def boulder(x, y, size, colour):
    outline = soft("M-50 0L-40 -42L-4 -62L38 -44L52 0Z", lit(colour), 20)
    return group(shadow(0, 6, 78), outline, soft("M-34 -38L-4 -54L20 -42L-10 -28Z", lighter(colour, 0.45), 10), x=x, y=y, scale=size)


def character(name, height, pose="wave", **options):
    """Around the feet."""
    return shadow(0, -4, height * 0.3) + placed(name, 0, 0, height, pose, **options)


def cloud():
    """Around the middle of its flat underside."""
    puffs = ((-130, -60, 60), (-40, -100, 86), (60, -80, 70), (130, -48, 48))
    steps = "".join(f"M{x - r} {y}a{r} {r} 0 1 1 {2 * r} 0a{r} {r} 0 1 1 {-2 * r} 0Z" for x, y, r in puffs)
    return path(steps + "M-130 -60H130V0H-130Z", gradient(WHITE, WHITE, "#DDE6FF"))
