"""The body (tinted) and its overlay of cheeks and marks, and the underwear."""
from .colours import BLUSH, ICE, RED, SKIN_SHADOW, SNOW, STRAW, WHITE, YELLOW, darker
from .figure import ARM, EAR, FINGERS, FOOT, HAND, HEAD, LEG, NECK, TORSO, behind_head, item, on_arm
from .pen import EDGE, both, box, faded, flat, glow, heart, inside, line, oval, placed, puffs, solid, star, symmetric

SUN_TAN = "#EE8238"
FRECKLE = "#7A3514"
PALE_PATCH = "#FFE9DA"


def body(colour=WHITE):
    edge, fold = darker(colour, 0.38), darker(colour, 0.24)
    legs = line(LEG + FOOT, edge, 2 * EDGE) + solid(LEG + FOOT, colour, edge=0, depth=0.15)
    legs += line("M98 1136V1149M80 1138V1150M62 1139V1150", fold, 4) + line("M40 986Q54 994 68 986", fold, 4, 0.6)
    arms = on_arm(solid(ARM + HAND, colour, depth=0.15) + line(FINGERS, fold, 4))
    ears = solid(EAR, colour) + line("M210 428Q228 432 222 458", fold, 8)
    chin_shadow = glow(0, 590, 84, 46, darker(colour, 0.3), 0.9)
    return both(legs + arms) + solid(TORSO + NECK, colour, chin_shadow, depth=0.15) + both(ears) + solid(HEAD, colour, depth=0.17)


def cheeks(strength=0.4):
    return inside(HEAD, both(glow(134, 506, 56, 40, BLUSH, strength) + flat(oval(146, 498, 8, 5), WHITE, 0.35)))


@item("body_skin_13", "#D3D3D3")
def sun_kissed():
    # A new avatar's skin colour is a plain grey; this warm wash over it makes it a real skin tone.
    return body(), faded(body(SUN_TAN), 0.46) + cheeks()


@item("body_skin_01", "#8A5436")
def plain():
    return body(), cheeks(0.3)


@item("body_skin_02", "#FFDCC4")
def freckles():
    spots = puffs([(104, 502), (126, 510), (148, 500), (112, 524), (140, 526), (162, 516), (30, 476)], 4.5)
    return body(), cheeks() + both(flat(spots, FRECKLE, 0.55))


@item("body_skin_03", "#63392A")
def vitiligo():
    face = "M-150 392C-120 350 -50 372 -36 410C-18 452 -50 470 -62 496C-90 520 -110 492 -140 492C-176 470 -150 440 -150 392Z"
    face += "M70 540C84 512 120 530 140 520C176 520 150 570 110 580C80 590 60 566 70 540Z" + oval(150, 384, 15, 11)
    limbs = on_arm(inside(ARM + HAND, flat(oval(14, 212, 30, 24) + oval(-8, 150, 14, 20), PALE_PATCH, 0.7)))
    return body(), inside(HEAD, flat(face, PALE_PATCH, 0.7)) + both(limbs) + flat(oval(-56, 1020, 20, 28), PALE_PATCH, 0.7) + cheeks(0.3)


@item("body_skin_04", "#D9A070")
def plasters():
    plaster = solid(box(0, 0, 68, 28, 13), STRAW, edge=2) + flat(box(0, 0, 26, 22, 4), WHITE, 0.8) + flat(heart(0, 0, 8), RED)
    return body(), cheeks() + placed(plaster, 134, 516, -22) + placed(plaster, -53, 1000, 14)


@item("body_skin_05", "#B47A4E")
def face_paint():
    stars = solid(star(136, 516, 22), YELLOW, edge=2) + flat(star(168, 490, 10) + star(106, 532, 8), WHITE)
    return body(), cheeks() + both(stars)


def underwear():
    """Small enough to vanish under every top, dress and bottom."""
    vest = symmetric("M0 662Q44 660 50 614L70 618Q72 680 96 700C98 750 99 790 99 826")
    shorts = symmetric("M0 812L99 812L98 902Q54 912 6 904L0 884")
    return behind_head(solid(vest, SNOW, edge=3, depth=0.12) + solid(shorts, ICE, line("M-100 830H100", SKIN_SHADOW, 3, 0.15), edge=3))
