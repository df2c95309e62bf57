"""The style sheets of the styled controls, and every sprite that they name. Enumerations are written as their numbers."""

import json

from art import GREEN, ORANGE, RED, SKY, VIOLET, WHITE, darker, gradient, lighter, path, rect, svg
from kelvaro import emit
from kit_art import shapes

# The theme lists its colours in the order of their numbers.
with open("../Color Theme.json") as file:
    THEME = {entry["CodeName"]: entry["Color"] for entry in json.load(file)["Colors"]}
NUMBER = {name: number for number, name in enumerate(THEME)}
LIGHT_TEXT, DARK_TEXT = NUMBER["pb_10"], NUMBER["cold_4"]
GREY, TEAL = THEME["pb_6"], "#16B5B4"
emitted = set()


def sprite(name, picture):
    if name not in emitted:
        emitted.add(name)
        emit(f"{name}.svg", picture)
    return f"Kit/{name}"


# Buttons. A look is a drawing for any form, the colour of its text and the outline of that.


def filled(colour, top=None):
    return lambda form: shapes.slab(form, top or lighter(colour), colour, darker(colour, 0.27), gloss=0.45), "pb_10", darker(colour, 0.36)


def pale(text, outline=None):
    lip = darker(outline, 0.2) if outline else shapes.PALE_LIP
    return lambda form: shapes.slab(form, WHITE, "#EDE6FF", lip, outline), text, WHITE


def halo(opacity):
    return lambda form: shapes.halo(form, WHITE, opacity), "pb_10", THEME["cold_4"]


LOOKS = {
    "green": filled(GREEN, "#6BDC5C"), "violet": filled(VIOLET), "sky": filled(SKY, "#5FCBFF"), "red": filled(RED),
    "orange": filled(ORANGE, "#FFC93F"), "teal": filled(TEAL, "#52DDD0"), "grey": filled(GREY),
    "white": pale("purple_3_alt"), "green_edge": pale("green_3", GREEN), "violet_edge": pale("purple_3_alt", VIOLET),
    "lilac_edge": pale("purple_3_alt", THEME["purple_5"]), "grey_edge": pale("pb_5", THEME["pb_7"]),
    "halo_10": halo(0.1), "halo_25": halo(0.25),
}
FORM_OF = {"RECT": "Pill", "SQUARE": "Square", "CIRCLE": "Circle"}
MAIN_TYPES = {
    0: ("RECT_PRIMARY", "green"), 1: ("RECT_PRIMARY_OUTLINED", "green_edge"), 2: ("RECT_SECONDARY", "violet"),
    3: ("RECT_SECONDARY_OUTLINED", "violet_edge"), 4: ("RECT_TERTIARY", "white"), 5: ("RECT_TERTIARY_OUTLINED", "lilac_edge"),
    6: ("RECT_HALO_10", "halo_10"), 7: ("RECT_HALO_25", "halo_25"), 8: ("SQUARE_PRIMARY", "green"),
    10: ("SQUARE_SECONDARY", "violet"), 12: ("SQUARE_TERTIARY", "white"), 16: ("CIRCLE_PRIMARY", "green"),
    18: ("CIRCLE_SECONDARY", "violet"), 20: ("CIRCLE_TERTIARY", "white"), 22: ("CIRCLE_HALO_10", "halo_10"),
    23: ("CIRCLE_HALO_25", "halo_25"),
}


def button_sprite(form, look):
    return sprite(f"Buttons/{form}_{look}", LOOKS[look][0](form))


def main_button(number, name, normal):
    record = {"Name": name, "ButtonType": number, "Outlines": []}
    disabled = "grey_edge" if normal.endswith("_edge") else "grey"
    for state, look in [("Normal", normal), ("Disabled", disabled), ("Concluded", "teal"), ("Selected", "orange")]:
        record[state] = button_sprite(FORM_OF[name.split("_")[0]], look)
        record[f"Text{state}CodeName"] = NUMBER[LOOKS[look][1]]
        record["Outlines"].append(LOOKS[look][2])
    return record


def button_size(subtype, size, height):
    wide = subtype == 0
    side = round(height * 0.36) if wide else 0
    return {"subtype": subtype, "buttonSize": size, "height": height, "fontSize": round(height * 0.42),
            "iconSize": 100 if wide else 125, "iconSpace": 0.25 if wide else 0,
            "pixelsPerUnitMultiplier": shapes.SLAB / height, "margin": [side, 0, side, round(height * 0.1)]}


def coloured_buttons(form):
    colours = "cold_4 cold_10 green_3_alt hot_4_alt pb_1 pink_3 pink_5 purple_3_alt".split()
    return {"BaseSprite": f"Kit/Slabs/{form}", "HighlightSprite": f"Kit/Slabs/{form}Highlight",
            "Buttons": [{"BaseColorCode": NUMBER[name], "TextColorCode": LIGHT_TEXT} for name in colours]}


# The addition gate's answers.
for look in ("sky", "red"):
    button_sprite("Square", look)

# Panels


def box(x, y, width, height, corners):
    """A rectangle's path, with a radius for each corner, clockwise from the top left."""
    a, b, c, d = corners
    return (f"M{x + a} {y}H{x + width - b}a{b} {b} 0 0 1 {b} {b}V{y + height - c}a{c} {c} 0 0 1 {-c} {c}"
            f"H{x + d}a{d} {d} 0 0 1 {-d} {-d}V{y + a}a{a} {a} 0 0 1 {a} {-a}Z")


def panels(kind, radius, lip, white):
    def frame(name):
        colour = THEME[name]
        return sprite(f"Panels/{kind}_{name}", shapes.panel(radius, lip, lighter(colour, 0.15), colour, darker(colour, 0.27)))

    frames = {name: frame(name) for name in "cold_3 cold_10 hot_4 pink_5 purple_3".split()} | {"pb_10": white}
    return {"Frames": [{"Color": NUMBER[name], "BaseFrame": key} for name, key in frames.items()]}


def coloured_panel(corners, size, radius):
    radii = [(radius,) * 4, (radius, 0, 0, 0), (radius, radius, 0, 0)][corners]
    side = 2 * radius + 16
    picture = svg(side, side, path(box(0, 0, side, side, radii), WHITE), border=radius + 2)
    return {"Corners": corners, "CornerSize": size, "BaseFrame": sprite(f"Panels/Colored_{corners}_{size}", picture)}


# Tags. An "Up" tab stands on an edge, and a "Drop" tab hangs from one.

TABS = {1: ("Up", (52, 52, 14, 14)), 2: ("Drop", (14, 14, 52, 52))}


def tab(corners, top, bottom, lip):
    return svg(128, 120, path(box(0, 10, 128, 110, corners), lip), path(box(0, 0, 128, 110, corners), gradient(top, bottom)),
               border=(56, 54, 56, 64))


def dots(steps):
    return path(steps, "none", stroke=WHITE, stroke_width=7, stroke_linecap="round", stroke_dasharray="0.1 18", opacity=0.75)


def text_on(name, dark):
    return DARK_TEXT if name in dark.split() else LIGHT_TEXT


def plain_tag(kind, name):
    shape, corners = TABS[kind]
    colour = THEME[name]
    picture = tab(corners, lighter(colour, 0.2), colour, shapes.PALE_LIP if colour == WHITE else darker(colour, 0.27))
    return {"Type": kind, "ColorId": NUMBER[name], "BaseSprite": sprite(f"Tags/{shape}_{name}", picture),
            "TextColor": text_on(name, "hot_9 pb_10")}


def dotted_tag(kind, name):
    shape, corners = TABS[kind]
    sprite(f"Tags/{shape}Dots", svg(640, 180, dots(box(18, 18, 604, 134, [max(radius - 16, 4) for radius in corners]))))
    return {"Type": kind, "ColorId": NUMBER[name], "BaseSprite": sprite(f"Tags/{shape}", tab(corners, WHITE, "#F0F0F0", "#BDB2C6")),
            "TextColor": LIGHT_TEXT if name in ("purple_4", "pink_3", "pb_2") else DARK_TEXT}


def ribbon(name, outline, edge="none"):
    body = path(outline, "#BDB2C6", transform="translate(0 8)") + path(outline, WHITE, stroke=edge, stroke_width=8)
    return sprite(f"Tags/{name}", svg(140, 110, body, border=(56, 48, 56, 56)))


FIELD_PRESETS = [("cold_4", "pb_10", "pb_10"), ("cold_4", "pb_10", "purple_6"), ("cold_4", "pb_9", "purple_3_alt"),
                 ("cold_2", "cold_12", "cold_10"), ("green_1", "green_6", "green_3_alt"), ("brown_1", "hot_11", "hot_4"),
                 ("pink_1", "pink_6", "pink_3"), ("pb_10", "cold_2", "purple_5")]
FIELD_SHADOW = shapes.pill(rect(7, 7, 154, 146, "none", 73, stroke=WHITE, stroke_width=14),
                           path("M14 84A70 66 0 0 1 80 14H88A70 66 0 0 1 154 84A70 54 0 0 0 88 28H80A70 54 0 0 0 14 84Z", "#000", opacity=0.14))

emit("Styles.json", {
    "buttonsColors": {"Buttons": [main_button(number, *entry) for number, entry in MAIN_TYPES.items()]},
    "buttonsSizes": {"Sizes": [button_size(subtype, size, height)
                               for subtype in range(3) for size, height in enumerate((230, 190, 160, 136))]},
    "extraSliced": coloured_buttons("Pill"),
    "extraSquare": coloured_buttons("Square"),
    "extraRound": coloured_buttons("Circle"),
    "regularPanels": panels("Regular", 96, 12, "Kit/Panel"),
    "smallPanels": panels("Small", 52, 9, "Kit/Card"),
    "coloredPanels": {"Panels": [coloured_panel(corners, size, radius)
                                 for corners in range(3) for size, radius in enumerate((12, 24, 40, 64, 96, 52, 128))]},
    "fields": {"Shape": "Kit/Pill", "OutlineFlat": "Kit/PillRim", "OutlineShadow": sprite("PillRimShadow", FIELD_SHADOW),
               "Colors": [{"TextColor": NUMBER[text], "ShapeColor": NUMBER[shape], "OutlineColor": NUMBER[outline]}
                          for text, shape, outline in FIELD_PRESETS]},
    "tags": {"Tags": [plain_tag(kind, name) for kind in TABS for name in
                      "cold_5 cold_8 cold_10 green_4 hot_5 hot_9 pb_3 pb_10 pink_4 pink_5 purple_4".split()]},
    "dottedTags": {"Tags": [dotted_tag(kind, name) for kind in TABS for name in
                            "cold_8 stone_aqua stone_lilac stone_pink stone_silver purple_4 green_4 hot_4 hot_9 pb_2 pb_10 pink_3".split()]},
    "slicedTags": {
        "HorizontalPlainSprite": ribbon("Ribbon", box(0, 0, 140, 102, (40,) * 4)),
        "HorizontalOutlinedSprite": ribbon("RibbonOutlined", box(4, 4, 132, 94, (38,) * 4), "#8A7C9C"),
        "HorizontalDottedDetailSprite": sprite("Tags/RibbonDots", svg(140, 110, dots("M30 15Q14 15 14 33V69Q14 87 30 87"),
                                                                      dots("M110 15Q126 15 126 33V69Q126 87 110 87"), border=(56, 48, 56, 56))),
        "VerticalPlainSprite": ribbon("Pennant", "M0 0H140V102H0L36 51Z"),
        "VerticalPlainStretchedSprite": ribbon("Banner", box(0, 0, 140, 102, (0, 0, 44, 44))),
        "Tags": [{"Type": kind, "ColorId": NUMBER[name], "TextColor": LIGHT_TEXT} for kind in range(5) for name in ("cold_3", "hot_2")],
    },
})
