"""What the runner's pictures share. In the run, 150 units make one unit of the world, and the screen is 1500 high."""

import math

from art import WHITE, circle, darker, ellipse, gradient, group, lighter, line, path, radial

SLIME = "#7BE838"


def blob(x, y, radius, bumps, depth, phase=0, squash=1):
    """The outline of a round thing with a wavy edge."""
    points = []
    for step in range(120):
        angle = math.tau * step / 120
        reach = radius * (1 + depth * math.sin(bumps * angle + phase))
        points.append(f"{x + reach * math.cos(angle):.1f} {y + reach * math.sin(angle) * squash:.1f}")
    return f"M{'L'.join(points)}Z"


def dome(colour, share=0.25):
    return radial(lighter(colour, 0.4), colour, darker(colour, share), x=0.4, y=0.28, radius=0.8)


def bush(x, y, size, colour):
    puffs = [(-0.55, 0.12, 0.5), (0.55, 0.14, 0.48), (0, -0.18, 0.62), (-0.2, 0.26, 0.46), (0.26, 0.3, 0.42)]
    return "".join(circle(x + dx * size, y + dy * size, r * size, dome(colour, 0.2)) for dx, dy, r in puffs)


def stone(x, y, size, colour):
    glint = ellipse(x - size * 0.25, y - size * 0.35, size * 0.36, size * 0.15, WHITE, opacity=0.45)
    foot = path(blob(x, y + size * 0.14, size, 5, 0.04, x, 0.78), darker(colour, 0.3))
    return foot + path(blob(x, y, size, 5, 0.04, x, 0.76), dome(colour, 0.12)) + glint


def lily_pad(x, y, size):
    veins = "".join(
        line(f"M0 0L{size * 0.8 * math.cos(a):.0f} {size * 0.8 * math.sin(a):.0f}", "#9BEA6E", size * 0.035)
        for a in (step * math.tau / 9 for step in range(9))
    )
    leaf = path(blob(0, 0, size, 9, 0.02), gradient("#72D94E", "#35B545")) + veins
    under = ellipse(0, size * 0.1, size * 1.14, size * 0.42, WHITE, opacity=0.5)
    under += ellipse(0, size * 0.07, size, size * 0.34, "#1F8A3A")
    return group(under, f'<g transform="scale(1 0.34)">{leaf}</g>', x=x, y=y)


def eyes(spacing, radius, look=(0, 0.15)):
    def eye(x):
        pupil_x, pupil_y = x + look[0] * radius, look[1] * radius
        shine = circle(pupil_x - radius * 0.2, pupil_y - radius * 0.22, radius * 0.2, WHITE)
        return circle(x, 0, radius, WHITE) + circle(pupil_x, pupil_y, radius * 0.6, "#2B1657") + shine

    return eye(-spacing) + eye(spacing)
