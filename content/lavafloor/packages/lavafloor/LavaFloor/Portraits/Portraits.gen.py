# A round portrait of each racer for the live ranking and the podium: the face in its hair and headwear over its shirt.
from art import circle, darker, define, ellipse, gradient, group, lighter, path, rect, svg
from roster import CREW
from kelvaro import emit

HATS = {"firehelmet": "#FFC93C", "hardhat": "#FFD23F", "policecap": "#22305E", "safari": "#E8C98A",
        "toque": "#FFFFFF", "beret": "#C0392B", "tricorn": "#1F2A44", "strawhat": "#F2D27A", "tophat": "#1E1A2E"}
SIZE = 200
ROUND = define("clipPath", circle(100, 100, 96, "#000"))

for value, name, shirt, _, _, skin, hair, style, extra in CREW:
    shirt, skin, hair = "#" + shirt, "#" + skin, "#" + hair
    parts = [ellipse(100, 210, 78, 70, shirt), ellipse(100, 210, 78, 70, darker(shirt, 0.15), opacity=0.25),
             circle(100, 92, 56, hair)]
    if style == "puffs":
        parts += [circle(46, 64, 24, hair), circle(154, 64, 24, hair)]
    parts += [ellipse(100, 100, 50, 48, skin),
              ellipse(82, 98, 9, 12, "#2A1260"), ellipse(118, 98, 9, 12, "#2A1260"),
              circle(79, 94, 3.5, "#FFFFFF"), circle(115, 94, 3.5, "#FFFFFF"),
              ellipse(70, 116, 9, 6, "#FF8FA8", opacity=0.7), ellipse(130, 116, 9, 6, "#FF8FA8", opacity=0.7),
              path("M86 120 Q100 134 114 120", "none", stroke="#7A1F3D", stroke_width=5, stroke_linecap="round"),
              path("M52 86 Q100 30 148 86 Q120 64 100 66 Q80 64 52 86 Z", hair)]
    if style == "cap":
        parts += [path("M48 80 Q100 22 152 80 Z", "#EE3F57"), rect(90, 74, 74, 12, "#C02E44", radius=6)]
    hat = HATS.get(extra)
    if hat:
        parts += [path("M40 78 Q100 4 160 78 Z", hat), rect(30, 70, 140, 14, darker(hat, 0.15), radius=7)]
    elif extra == "crest":
        parts += [path("M92 60 L100 8 L108 60 Z", hair), path("M80 64 L84 20 L94 60 Z", hair),
                  path("M106 60 L116 20 L120 64 Z", hair)]
    elif extra == "beard":
        parts += [path("M60 112 Q100 170 140 112 Q120 132 100 132 Q80 132 60 112 Z", hair)]
    elif extra == "bow":
        parts += [ellipse(84, 40, 18, 12, "#FF5C8A"), ellipse(116, 40, 18, 12, "#FF5C8A"), circle(100, 40, 8, "#FF5C8A")]
    elif extra == "tiara":
        parts += [path("M74 52 L84 34 L92 50 L100 28 L108 50 L116 34 L126 52 Z", "#FFD23F")]
    elif extra == "antenna":
        parts += [rect(97, 14, 6, 32, "#9AA6C8", radius=3), circle(100, 14, 9, "#FF5C5C")]
    elif extra == "goggles":
        parts += [circle(82, 62, 14, "#3FC8FF", stroke="#3A3A55", stroke_width=5),
                  circle(118, 62, 14, "#3FC8FF", stroke="#3A3A55", stroke_width=5)]
    elif extra == "flower":
        parts += [circle(150, 74, 14, "#FF5C8A"), circle(150, 74, 6, "#FFD23F")]
    frame = circle(100, 100, 96, "none", stroke="#FFFFFF", stroke_width=8)
    backdrop = circle(100, 100, 96, gradient(lighter(shirt, 0.45), darker(shirt, 0.1)))
    emit(f"Character{value:02d}.svg", svg(SIZE, SIZE, backdrop, group(*parts, clip_path=ROUND), frame))
