"""Tuco, the armadillo who digs for crystals. He faces right, with his feet at 0, 0, and is about 320 units high."""

from art import SKY, WHITE, YELLOW, ball, circle, darker, ellipse, gradient, group, lighter, line, path, radial, rect, star

FUR, SHELL, CREAM, DARK, EDGE = "#FFA544", "#E0702A", "#FFEBCB", "#3A1E4F", "#8E3F16"
OUTLINE = dict(stroke=EDGE, stroke_width=7, stroke_linejoin="round")

# The angles of the far and the near arm (0 hangs down), how far the feet spread, the eyes and the mouth.
POSES = {
    "Idle": (-28, 24, 0, "open", "smile"),
    "Blink": (-28, 24, 0, "shut", "smile"),
    "Aim": (-75, -60, 8, "keen", "tongue"),
    "Rise": (-140, 55, -24, "happy", "laugh"),
    "Fall": (-125, 125, 30, "wide", "oh"),
    "Cheer": (-135, 135, 14, "happy", "laugh"),
    "Wave": (-130, 24, 0, "open", "laugh"),
}


def _eye(x, kind):
    if kind in ("shut", "happy"):
        return line(f"M{x - 19} -152q19 {16 if kind == 'shut' else -30} 38 0", DARK, 9)
    size, look = (1.15, 7) if kind == "wide" else (1, -3 if kind == "keen" else 1)
    eye = ellipse(x, -158, 24 * size, 29 * size, WHITE, stroke=DARK, stroke_width=4)
    eye += ellipse(x + 5, -157 + look, 15, 19, DARK) + circle(x + 10, -165 + look, 7, WHITE)
    eye += circle(x, -148 + look, 3, WHITE)
    slant = 8 if x < 40 else -8
    return eye + (line(f"M{x - 22} {-185 - slant}L{x + 22} {-185 + slant}", EDGE, 11) if kind == "keen" else "")


def _mouth(kind):
    if kind == "laugh":
        return path("M10-106Q42-98 74-106Q70-62 42-62Q14-62 10-106Z", "#8C1F46") + ellipse(42, -73, 17, 10, "#FF7F9C")
    if kind == "oh":
        return ellipse(42, -86, 15, 19, "#8C1F46") + ellipse(42, -76, 9, 6, "#FF7F9C")
    tongue = ellipse(58, -88, 11, 13, "#FF6F91") if kind == "tongue" else rect(33, -94, 19, 15, WHITE, 5)
    return tongue + line("M16-104Q42-82 68-104", DARK, 7)


def bag():
    """In its place on his back."""
    edge = dict(stroke=darker(SKY, 0.45), stroke_width=7)
    pack = rect(-52, -60, 100, 120, gradient(lighter(SKY), SKY), 34, **edge)
    pack += rect(-56, -66, 104, 52, lighter(SKY, 0.5), 24, **edge) + star(-20, 20, 21, YELLOW)
    return group(pack, x=-108, y=-104, turn=-8)


def figure(pose):
    far, near, spread, eyes, mouth = POSES[pose]
    paw = rect(-18, -16, 36, 74, FUR, 18, **OUTLINE)
    boot = ellipse(6, 10, 36, 20, gradient("#FF6B7D", "#D92C4B"), stroke="#8A1730", stroke_width=7)
    ear = path("M0 0Q-34-44 0-88Q34-44 0 0Z", FUR, **OUTLINE) + path("M0-16Q-16-44 0-68Q16-44 0-16Z", "#FF9DB0")
    parts = [
        path("M-80-56Q-130-30-150-48Q-140-6-66-22Z", SHELL, **OUTLINE),
        group(paw, x=112 if far < -90 else 100, y=-112 if far < -90 else -96, turn=far),
        group(boot, x=-40, y=-32, turn=spread) + group(boot, x=42, y=-32, turn=-spread),
        group(ear, x=-62, y=-212, turn=-42) + group(ear, x=68, y=-216, turn=40),
        ellipse(0, -130, 114, 108, radial(lighter(FUR), FUR, darker(FUR, 0.12), x=0.55, y=0.35, radius=0.75), **OUTLINE),
        path("M-52-222Q-114-190-111-126Q-106-62-50-37Q-84-126-52-222Z", SHELL),
        "".join(line(f"M-104 {y}l32 {-(y + 128) / 6}", darker(SHELL, 0.25), 5) for y in (-160, -128, -96)),
        ellipse(34, -100, 70, 62, CREAM),
        ellipse(-20, -114, 17, 11, "#FF7F9C", opacity=0.7) + ellipse(94, -116, 11, 10, "#FF7F9C", opacity=0.7),
        _eye(8, eyes) + _eye(70, eyes) + _mouth(mouth) + ball(44, -122, 16, "#F0527F"),
        group(paw, x=-62, y=-84, turn=near),
        path("M-88-208Q-84-292 4-292Q92-292 96-208Z", radial("#FFF08A", YELLOW, "#F5A800", y=0.2, radius=0.8), **OUTLINE),
        rect(-102, -220, 222, 25, "#FFC21F", 13, **OUTLINE),
        line("M-58-244Q-48-270-20-274", WHITE, 10, opacity=0.7),
        circle(46, -254, 30, "#7440E8", stroke=DARK, stroke_width=5) + circle(47, -254, 20, radial(WHITE, "#C9F6FF")),
    ]
    return "".join(parts)
