"""Every picture that Catalogue.json names: item layers, thumbnails, group icons and package covers."""
import json
from pathlib import Path

from avatar_art.colours import GREEN, LILAC, RED, SKY, SNOW, TEAL, VIOLET, YELLOW
from avatar_art.figure import DRAWINGS, FINGERS, FRAME, HAND, on_arm
from avatar_art.hair import BLACK_HAIR, GINGER
from avatar_art.pen import box, cord, crease, document, oval, solid
from avatar_art.skin import underwear
from avatar_art.wardrobe import Wardrobe
from kelvaro import emit

THUMB_SIZE = 360
ICON_SIZE = 192
COVER_SIZE = (560, 840)

FACE = ("body_eyebrows_01", "body_eyes_01", "body_nose_01", "body_mouth_01")
MODEL_TONE = "#EBB98A"
MODEL_SKIN = ("body_skin_01", MODEL_TONE)
MODEL = (MODEL_SKIN, *FACE, "body_hairstyle_11")

# group: the square that its thumbnails show (centre x, centre y, side), and who wears the item there
THUMB_VIEWS = {
    "skin": ((0, 396, 520), MODEL), "hairStyle": ((0, 420, 730), MODEL), "eyebrows": ((0, 400, 340), ("body_eyes_01",)),
    "eyes": ((0, 436, 340), ()), "nose": ((0, 490, 112), ()), "mouth": ((0, 538, 160), ()),
    "top": ((0, 724, 430), ()), "dress": ((0, 830, 570), ()), "symbol": ((0, 722, 134), ()), "coat": ((0, 764, 470), ()),
    "bottom": ((0, 916, 360), ()), "shoes": ((0, 1106, 290), ()), "hat": ((0, 326, 700), MODEL), "eyeWear": ((0, 396, 520), MODEL),
    "ears": ((218, 508, 110), ()), "neck": ((0, 668, 200), ()), "hands": ((172, 832, 170), ()),
}
# Items that do not fill, or do not fit, their group's square.
OWN_SQUARES = {"cloth_coat_04": (0, 830, 590), "cloth_coat_05": (0, 750, 730), "cloth_coat_06": (0, 706, 430), "acc_neck_03": (0, 684, 240),
               "acc_ears_04": (218, 486, 90), **{f"cloth_bottom_0{n}": (0, 882, 360) for n in (2, 3, 4, 6)}}
FACE_PARTS = {"eyebrows", "eyes", "nose", "mouth"}

# group: the item that stands for it, and the square to show when the item is shown alone instead of as in its thumbnail
ICONS = {
    "skin": ("body_skin_04", None), "hairStyle": ("body_hairstyle_03", None), "eyebrows": ("body_eyebrows_02", None),
    "eyes": ("body_eyes_02", None), "nose": ("body_nose_02", None), "mouth": ("body_mouth_01", None),
    "top": ("cloth_top_01", (0, 716, 350)), "dress": ("cloth_dress_01", (0, 796, 410)), "symbol": ("cloth_symbol_01", (0, 720, 108)),
    "coat": ("cloth_coat_02", (0, 750, 410)), "bottom": ("cloth_bottom_01", (0, 940, 290)), "shoes": ("cloth_shoes_02", (0, 1092, 274)),
    "hat": ("acc_hat_03", (0, 164, 380)), "eyeWear": ("acc_eyewear_03", (0, 440, 430)), "ears": ("acc_ears_03", (218, 512, 96)),
    "neck": ("acc_neck_04", (0, 666, 160)), "hands": ("acc_hands_05", (172, 838, 140)),
}

COVERS = {
    "basic": [("body_skin_01", "#B47A4E"), "body_hairstyle_00", ("cloth_top_02", VIOLET), "cloth_symbol_01", "cloth_bottom_01", "cloth_shoes_01"],
    "summer": ["body_skin_01", ("body_hairstyle_12", BLACK_HAIR), ("body_eyes_02", "#7A4A26"), "cloth_dress_01", "cloth_shoes_03", "acc_hat_04", "acc_neck_06"],
    "camp": ["body_skin_02", ("body_hairstyle_06", GINGER), "body_eyes_04", ("cloth_top_07", RED), "cloth_coat_06", "cloth_bottom_04",
             "cloth_shoes_05", "acc_hat_11", ("acc_neck_05", YELLOW), "acc_hands_04"],
    "candy": [("body_skin_01", "#FFDCC4"), ("body_hairstyle_03", LILAC), "body_eyes_06", "cloth_dress_05", "cloth_shoes_06", "acc_hat_12",
              "acc_ears_03", "acc_hands_03"],
    "sports": [("body_skin_04", "#75452D"), ("body_hairstyle_08", BLACK_HAIR), "body_mouth_03", "cloth_top_04", "cloth_bottom_02", "cloth_shoes_07",
               "acc_neck_04", ("acc_hands_02", GREEN)],
    "christmas": [MODEL_SKIN, "body_hairstyle_05", "body_eyes_03", "cloth_dress_06", ("cloth_shoes_02", GREEN), "acc_hat_08", "acc_hands_05"],
    "fantasy": [("body_skin_05", "#9F653F"), "body_hairstyle_04", ("body_eyes_02", "#483123"), ("cloth_dress_03", TEAL), "cloth_coat_05", "cloth_shoes_04",
                "acc_hat_03", "acc_ears_02"],
    "pharaoh": [("body_skin_01", "#C98C5C"), "body_hairstyle_05", "body_eyes_07", ("cloth_top_05", SNOW), ("cloth_bottom_03", SKY),
                "cloth_shoes_03", "acc_ears_01", "acc_hands_pharaoh_bracelet"],
}

catalogue = json.loads(Path("Catalogue.json").read_text(encoding="utf-8"))
wardrobe = Wardrobe(catalogue)


def emit_sprite(key, art, view=FRAME, size=FRAME[2:]):
    emit(key.removeprefix("Avatar/") + ".svg", document(art, view, size))


def emit_square(key, art, square, size):
    x, y, side = square
    emit_sprite(key, art, (x - side / 2, y - side / 2, side, side), (size, size))


def thumbnail(item_id):
    """The art of an item's thumbnail, and the square of it to show."""
    group = wardrobe.items[item_id]["group"]
    square, wearer = THUMB_VIEWS[group]
    x, y, side = square = OWN_SQUARES.get(item_id, square)
    backdrop = ""
    if group in FACE_PARTS:
        backdrop = solid(box(x, y, side * 0.94, side * 0.8, side * 0.24), MODEL_TONE, edge=side / 90, depth=0.08)
    elif group == "hands":
        backdrop = on_arm(solid(box(0, 164, 56, 76, 8) + HAND, MODEL_TONE, edge=3) + crease(FINGERS, 4, 0.35))
    return backdrop + wardrobe.dressed(*wearer, item_id, head_only=True), square


layers = {}
for item_id, drawing in DRAWINGS.items():
    layers.update(zip(wardrobe.items[item_id]["layers"], drawing.layers, strict=True))
    emit_square(wardrobe.items[item_id]["thumb"], *thumbnail(item_id), THUMB_SIZE)
for key, art in layers.items():
    emit_sprite(key, art)
emit_sprite("Avatar/Underwear", underwear())
emit_sprite("Avatar/Blank", "")
emit_sprite("Avatar/Silhouette", f'<filter id="white"><feFlood flood-color="white"/><feComposite in2="SourceAlpha" operator="in"/></filter>'
                                 f'<g filter="url(#white)">{wardrobe.dressed(MODEL_SKIN, "body_hairstyle_00")}</g>')
emit_square("Avatar/Thumbs/empty", cord(oval(0, 0, 100) + "M-70 70L70 -70", LILAC, 24), (0, 0, 360), THUMB_SIZE)

for group in catalogue["groups"]:
    item_id, square = ICONS[group["group"]]
    emit_square(group["icon"], *((wardrobe.dressed(item_id), square) if square else thumbnail(item_id)), ICON_SIZE)
emit_square("Avatar/Icons/body", wardrobe.dressed(*MODEL, "body_hairstyle_00", head_only=True), (0, 364, 510), ICON_SIZE)

for package in catalogue["packagesList"]:
    emit_sprite(package["singleImage"], wardrobe.dressed(*FACE, *COVERS[package["id"]]), size=COVER_SIZE)
