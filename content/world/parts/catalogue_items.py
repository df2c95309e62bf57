"""The world's clothing catalogue: each body part's items in order (item 0 its bare look), the hair and skin colours.

Lists only ever grow at the end: saved looks and peers name items by their place. An entry names a model and a mesh
of it; `mesh` swaps the part's mesh, `color` tints the material in the entry's slot (0 the upper, 1 the lower half),
`hidden` shows nothing there, `tile` picks a tile of the model's face atlas.
"""

from faces import FACES
from wardrobe_names import BACK_ACCESSORIES, HAIR_STYLES, HATS, HEAD_ACCESSORIES, WAIST_ACCESSORIES

AVATAR = "Stage3D/Avatar/"
WARDROBE = "World/Wardrobe/"
PARTS = {"ARM": 1, "BODY": 2, "HAND": 3, "HAT": 4, "FACE": 5, "LEG": 6, "SHOES": 7, "HAIR": 8, "ACCESSORY": 9,
         "ACCESSORY_BODY": 10, "ACCESSORY_BODY_INF": 11}


def entry(part, model=None, mesh=None, color=None, slot=0, hidden=False, tile=None):
    made = {"part": PARTS[part], "slot": slot}
    if tile is not None:
        made["tile"] = tile
    if model:
        made["model"], made["mesh"] = model, mesh
    if color:
        made["color"] = "#" + color
    if hidden:
        made["hidden"] = True
    return made


def item(name, *entries, icon=None):
    return {"name": name, "icon": icon or "", "entries": list(entries)}


def tops():
    shirts = [("Orange", "FF961F"), ("White", "FFFFFF"), ("Sky", "4FB8FF"), ("Red", "F4485E"), ("Green", "4CD07D"),
              ("Violet", "9B6BFF"), ("Yellow", "FFD23F")]
    made = [item("Body_Empty", entry("BODY", color="F2EEE6"))]
    made += [item(f"Shirt_{name}", entry("BODY", color=colour)) for name, colour in shirts]
    # The dresses dress the legs too: the shorts take the skirt's colour.
    for name, colour in (("Pink", "FF7EB6"), ("Mint", "6FE3C8")):
        made.append(item(f"Dress_{name}", entry("BODY", color=colour), entry("LEG", color=colour)))
    return made


def legs():
    shorts = [("Violet", "7A4CE0"), ("Jeans", "3E6FD8"), ("Red", "E8365D"), ("Green", "39B56A"), ("Yellow", "FFC83A"),
              ("Ink", "2A1260")]
    return [item("Leg_Empty", entry("LEG", color="F2EEE6"))] + [item(f"Shorts_{n}", entry("LEG", color=c)) for n, c in shorts]


def shoes():
    pairs = [("Sky", "4FB8FF"), ("Red", "F4485E"), ("Yellow", "FFD23F"), ("Pink", "FF7EB6"), ("Ink", "3B2A6B")]
    return [item("Shoes_Empty", entry("SHOES", color="FFFFFF"))] + [item(f"Shoes_{n}", entry("SHOES", color=c)) for n, c in pairs]


def hats():
    colours = {"Cap": "F4485E", "Crown": "FFD23F", "Beanie": "4FB8FF", "Party": "9B6BFF", "SunHat": "FFE6A8",
               "Bow": "FF7EB6"}
    made = [item("Hat_Empty", entry("HAT", WARDROBE + "Hats", "Hat_Cap", hidden=True))]
    made += [item(f"Hat_{kind}", entry("HAT", WARDROBE + "Hats", f"Hat_{kind}", colours[kind])) for kind in HATS]
    return made


def hair():
    made = [item("Hair_Empty", entry("HAIR", WARDROBE + "Hair", "Hair_Short", hidden=True))]
    return made + [item(f"Hair_{style}", entry("HAIR", WARDROBE + "Hair", f"Hair_{style}")) for style in HAIR_STYLES]


def faces():
    """Item 0, the bare face, is the atlas's first tile; the others follow it in atlas order."""
    names = ["Face_Empty"] + [f"Face_{name}" for name, _ in FACES[1:]]
    return [item(name, entry("FACE", WARDROBE + "Faces", "Face", tile=tile)) for tile, name in enumerate(names)]


def accessories(part, kinds):
    """Item 0 wears nothing there; the quests lend the pizza bag from the back's list."""
    made = [item(f"{part.title()}_Empty", entry(part, WARDROBE + "Accessories", f"Accessory_{kinds[0]}", hidden=True))]
    return made + [item(f"Accessory_{kind}", entry(part, WARDROBE + "Accessories", f"Accessory_{kind}")) for kind in kinds]


def bare(part, model):
    return [item(f"{part.title()}_Empty", entry(part, AVATAR + model, model))]


catalogue = {
    "parts": [
        {"part": PARTS["HAIR"], "items": hair()},
        {"part": PARTS["HAT"], "items": hats()},
        {"part": PARTS["BODY"], "items": tops()},
        {"part": PARTS["LEG"], "items": legs()},
        {"part": PARTS["SHOES"], "items": shoes()},
        {"part": PARTS["FACE"], "items": faces()},
        {"part": PARTS["ARM"], "items": bare("ARM", "Arms")},
        {"part": PARTS["HAND"], "items": bare("HAND", "Hands")},
        {"part": PARTS["ACCESSORY"], "items": accessories("ACCESSORY", HEAD_ACCESSORIES)},
        {"part": PARTS["ACCESSORY_BODY"], "items": accessories("ACCESSORY_BODY", BACK_ACCESSORIES)},
        {"part": PARTS["ACCESSORY_BODY_INF"], "items": accessories("ACCESSORY_BODY_INF", WAIST_ACCESSORIES)},
    ],
    # The pools from which the world's characters draw a random look, by item name; none is empty.
    "pools": {
        "Hat": ["Hat_Cap", "Hat_Beanie", "Hat_SunHat", "Hat_Bow", "Hat_Party"],
        "Face": ["Face_Empty", "Face_Grin", "Face_Surprised", "Face_Cheeky", "Face_Laughing", "Face_Curious"],
        "Hair": [f"Hair_{style}" for style in HAIR_STYLES],
        "Body": ["Shirt_Orange", "Shirt_White", "Shirt_Sky", "Shirt_Red", "Shirt_Green", "Shirt_Violet", "Shirt_Yellow",
                 "Dress_Pink", "Dress_Mint"],
        "Leg": ["Shorts_Violet", "Shorts_Jeans", "Shorts_Red", "Shorts_Green", "Shorts_Yellow", "Shorts_Ink"],
        "Shoes": ["Shoes_Sky", "Shoes_Red", "Shoes_Yellow", "Shoes_Pink", "Shoes_Ink"],
    },
    # What a child wears before choosing: the dressing room's starting look, by item name.
    "firstLook": ["Hair_Short", "Shirt_Sky", "Shorts_Jeans", "Shoes_Red"],
    "hair": ["#5A3421", "#2B1B14", "#E8B04A", "#D8432B", "#F4F1EA", "#6A8BFF", "#FF7EB6", "#8C5A3C"],
    "skins": ["#FFE0C7", "#F6D2B4", "#E8B48C", "#D69C72", "#C68863", "#9C6645", "#7A4A30", "#5B3A29"],
}



def names_by_part():
    """Every item's name, by the number of its part."""
    return {part["part"]: [each["name"] for each in part["items"]] for part in catalogue["parts"]}


for part in catalogue["parts"]:
    names = [each["name"] for each in part["items"]]
    if len(set(names)) != len(names):
        raise ValueError(f"an item is named twice among {names}")

_known = {name for names in names_by_part().values() for name in names}
_unknown = [name for name in catalogue["firstLook"] if name not in _known]
if _unknown:
    raise ValueError(f"the first look names {_unknown}, which no part's list holds")
for pool, names in catalogue["pools"].items():
    missing = [name for name in names if name not in _known]
    if not names or missing:
        raise ValueError(f"the random pool {pool} is empty or names {missing}, which no part's list holds")
