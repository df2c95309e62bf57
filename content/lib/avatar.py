"""The child of the humanoid rig, in parts that each make one model on the shared skeleton.

Each function builds one part in the given colours, so that a wardrobe makes its items by calling them again: a part
mesh binds to any copy of the skeleton. Sizes follow rig.JOINTS: a big round head on a short, chunky body.
"""

from rig import HEAD_CENTRE, only, part, skeleton
from shapes import (INK, ORANGE, PINK, RED, SKY, VIOLET, WHITE, YELLOW, ball, capsule, cylinder, lathe, material, rbox,
                    torus, tube)

SKIN = "C68863"
HAIR = "5A3421"
EYE = "2A1260"
MOUTH = "7A1F3D"
CHEEK = "FF8FA8"

TORSO = ["Hips", "Spine", "Chest", "Neck", "ShoulderL", "ShoulderR", "UpperArmL", "UpperArmR"]
ARMS = ["ShoulderL", "UpperArmL", "LowerArmL", "ShoulderR", "UpperArmR", "LowerArmR", "Chest"]
HANDS = ["LowerArmL", "HandL", "FingersL", "LowerArmR", "HandR", "FingersR"]
LEGS = ["Hips", "UpperLegL", "LowerLegL", "UpperLegR", "LowerLegR"]
FEET = ["LowerLegL", "FootL", "ToesL", "LowerLegR", "FootR", "ToesR"]


def skin(colour=SKIN):
    return material(colour, 0.6, name="Skin")


def body(shirt=ORANGE, trim=WHITE):
    """The top: a round tummy and chest with short sleeves; slot 0 the shirt, slot 1 its trim."""
    cloth, edge = material(shirt, 0.55, name="Shirt"), material(trim, 0.5, name="Trim")
    with part("Body", TORSO):
        with only("Hips", "Spine", "Chest", "Neck"):
            # A round tummy that narrows to the neck, turned from its outline.
            lathe([(0.0, 1.12), (0.46, 1.14), (0.6, 1.32), (0.63, 1.58), (0.6, 1.86), (0.5, 2.06), (0.3, 2.18), (0.0, 2.22)],
                  (0, 0, 0), cloth, segments=16, scale=(1.0, 0.86, 1.0), smooth=1)
            torus(0.3, 0.07, (0, 0, 2.15), edge, segments=16, sides=5)
            torus(0.56, 0.065, (0, 0, 1.2), edge, segments=20, sides=5, squash=0.8, scale=(1, 0.86, 1))
        for s, side in ((1, "L"), (-1, "R")):
            with only("Chest", f"Shoulder{side}", f"UpperArm{side}"):
                capsule((s * 0.3, 0, 1.98), (s * 0.68, 0, 1.72), 0.24, cloth, 0.2, segments=12)


def arms(colour=SKIN):
    with part("Arms", ARMS):
        for s, side in ((1, "L"), (-1, "R")):
            with only(f"Shoulder{side}", f"UpperArm{side}", f"LowerArm{side}"):
                capsule((s * 0.6, 0, 1.82), (s * 0.75, 0, 1.58), 0.14, skin(colour), 0.13, segments=10)
                capsule((s * 0.75, 0, 1.58), (s * 0.89, 0, 1.22), 0.13, skin(colour), 0.12, segments=10)


def hands(colour=SKIN):
    with part("Hands", HANDS):
        for s, side in ((1, "L"), (-1, "R")):
            with only(f"LowerArm{side}", f"Hand{side}", f"Fingers{side}"):
                ball(0.19, (s * 0.94, -0.01, 1.06), skin(colour), scale=(0.8, 0.95, 1.0), segments=12)
                ball(0.075, (s * 0.9, -0.15, 1.14), skin(colour), scale=(1, 1, 1.3), segments=8)


def legs(shorts=VIOLET, colour=SKIN):
    """Shorts over the legs; slot 0 the shorts, slot 1 the skin."""
    cloth = material(shorts, 0.55, name="Shorts")
    with part("Legs", LEGS):
        ball(0.57, (0, 0, 1.22), cloth, scale=(1.0, 0.84, 0.62), segments=20)
        for s, side in ((1, "L"), (-1, "R")):
            with only("Hips", f"UpperLeg{side}", f"LowerLeg{side}"):
                capsule((s * 0.3, 0, 1.12), (s * 0.31, 0, 0.78), 0.27, cloth, 0.25, segments=12)
                capsule((s * 0.3, 0, 0.8), (s * 0.3, 0, 0.26), 0.15, skin(colour), 0.14, segments=10)


def shoes(colour=SKY, sole=WHITE, lace=YELLOW):
    """Round sneakers; slot 0 the shoe, slot 1 the sole and laces."""
    upper, bottom = material(colour, 0.45, name="Shoe"), material(sole, 0.5, name="Sole")
    with part("Shoes", FEET):
        for s, side in ((1, "L"), (-1, "R")):
            with only(f"Foot{side}", f"Toes{side}"):
                ball(0.24, (s * 0.3, -0.12, 0.17), upper, scale=(0.95, 1.5, 0.72), segments=14)
                ball(0.25, (s * 0.3, -0.12, 0.08), bottom, scale=(0.95, 1.5, 0.3), segments=12)
                ball(0.09, (s * 0.3, -0.3, 0.29), bottom, scale=(1.4, 0.6, 0.5), segments=8, tint=lace)


def head(colour=SKIN):
    """The big head and its ears."""
    with part("Head", ["Head", "Neck"]):
        ball(0.98, HEAD_CENTRE, skin(colour), scale=(1.0, 0.93, 0.92), segments=24)
        capsule((0, 0, 2.1), (0, 0, 2.35), 0.2, skin(colour), segments=10)
        for s in (1, -1):
            ball(0.2, (s * 0.95, 0.02, 2.98), skin(colour), scale=(0.55, 0.9, 1.0), segments=12)


def face(eyes=EYE, mouth=MOUTH, cheeks=CHEEK):
    """Big glossy eyes that blink, rosy cheeks and a smile, in one material painted by vertex colours."""
    paint = material(WHITE, 0.25, name="Face")
    with part("Face", ["Head"]):
        for s, eye in ((1, "EyeL"), (-1, "EyeR")):
            with only(eye):
                # Only their fronts: the backs lie inside the head, and the iris's inside the white.
                ball(0.21, (s * 0.34, -0.79, 3.0), paint, scale=(1, 1.22, 0.45), segments=14, dome=True,
                     turn=(90, 0, 0))
                ball(0.155, (s * 0.34, -0.845, 2.97), paint, scale=(1, 1.22, 0.45), segments=14, dome=True,
                     turn=(90, 0, 0), tint=eyes)
                ball(0.055, (s * 0.34 - 0.055, -0.915, 3.06), paint, segments=10, occlusion=False)
                ball(0.025, (s * 0.34 + 0.05, -0.905, 2.91), paint, segments=8, occlusion=False)
            with only("Head"):
                ball(0.15, (s * 0.57, -0.71, 2.7), paint, scale=(1.2, 0.35, 0.75), segments=12, tint=cheeks)
                tube([(s * 0.22, -0.85, 3.28), (s * 0.34, -0.86, 3.32), (s * 0.46, -0.82, 3.28)], 0.028, paint, sides=6, tint=eyes)
        with only("Head"):
            points = [(x / 10 * 0.2, -0.83 + 0.03 * (1 - (x / 10) ** 2), 2.64 - 0.07 * (1 - (x / 10) ** 2)) for x in range(-10, 11, 2)]
            tube(points, 0.04, paint, sides=6, tint=mouth)


def hair(colour=HAIR, style="puffs", ties=(YELLOW, SKY), fringe=True):
    """Hair over the head. Styles: "puffs" (two buns with ties), "short" (a soft fringe), "cap" (a cap over short hair).
    Without its `fringe`, the hair fits under a helmet or a hat that comes down to the brow."""
    strands = material(colour, 0.4, name="Hair")
    accent = material(WHITE, 0.45, name="HairTie")
    with part("Hair", ["Head"]):
        c = HEAD_CENTRE
        ball(1.04, (c.x, c.y + 0.1, c.z + 0.1), strands, scale=(1.01, 0.93, 0.9), segments=28)
        if style == "cap":
            # Wide enough all round to hold the hair inside it.
            ball(1.1, (c.x, c.y + 0.04, c.z + 0.2), accent, scale=(1.0, 1.0, 0.82), dome=True, segments=24, tint=RED)
            ball(0.55, (c.x, c.y - 1.1, c.z + 0.26), accent, scale=(1.15, 1.0, 0.14), segments=24, tint=RED)
            ball(0.12, (c.x, c.y + 0.04, c.z + 1.1), accent, segments=12, tint=YELLOW)
            return
        for s in (1, -1):
            ball(0.5, (s * 0.74, c.y - 0.12, c.z + 0.2), strands, scale=(0.5, 1.0, 0.95), segments=16)
        if fringe:
            ball(0.5, (c.x - 0.28, c.y - 0.6, c.z + 0.55), strands, scale=(1.35, 0.78, 0.55), turn=(25, 0, 12),
                 segments=20)
            ball(0.42, (c.x + 0.36, c.y - 0.62, c.z + 0.52), strands, scale=(1.25, 0.78, 0.55), turn=(25, 0, -18),
                 segments=20)
        if style == "puffs":
            for s, tie in ((1, ties[0]), (-1, ties[1])):
                ball(0.44, (s * 0.86, c.y + 0.35, c.z + 0.78), strands, segments=18)
                torus(0.26, 0.09, (s * 0.7, c.y + 0.3, c.z + 0.64), accent, turn=(0, s * 50, 0), segments=16, sides=6,
                      tint=tie)


def child(shirt=ORANGE, shorts=VIOLET, shoe=SKY, skin_colour=SKIN, hair_colour=HAIR, style="puffs", fringe=True):
    """Every part at once: for a figure baked whole (a preview, a mannequin)."""
    skeleton()
    body(shirt)
    arms(skin_colour)
    hands(skin_colour)
    legs(shorts, skin_colour)
    shoes(shoe)
    head(skin_colour)
    face()
    hair(hair_colour, style, fringe=fringe)


__all__ = ["body", "arms", "hands", "legs", "shoes", "head", "face", "hair", "child", "skeleton", "SKIN", "HAIR",
           "INK", "ORANGE", "PINK", "RED", "SKY", "VIOLET", "WHITE", "YELLOW", "cylinder"]
