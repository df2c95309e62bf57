"""The pictures that the kit's builders use."""

from art import WHITE, group, svg
from kelvaro import emit
from kit_art import shapes
from kit_art.glyphs import GLYPHS

for name, picture in shapes.WHITE_SHAPES.items():
    emit(f"{name}.svg", picture)

emit("Coin.svg", svg(192, 192, shapes.coin(), scale=1.5))
# With room at its sides, since texts set it hard against their digits.
emit("InlineCoin.svg", svg(256, 192, shapes.coin(x=112), trim=False))

for name, glyph in GLYPHS.items():
    # A faint shadow keeps a white glyph clear on the lightest buttons.
    shadow = group(glyph.replace(WHITE, shapes.SHADOW), y=4, opacity=0.25)
    emit(f"Icons/{name}.svg", svg(160, 160, group(shadow, glyph, x=4, y=3, scale=1.52), trim=False))

for form in shapes.FORMS:
    emit(f"Slabs/{form}.svg", shapes.slab(form, WHITE, WHITE, "#BDB2C6"))
    emit(f"Slabs/{form}Highlight.svg", shapes.slab_highlight(form))
    emit(f"Slabs/{form}White.svg", shapes.slab(form, WHITE, "#EDE6FF", shapes.PALE_LIP))

for name, colours in {
    "Violet": ("#5A2DD0", "#8443E0", "#B45CF0"),
    "Sky": ("#3FA6F7", "#86D0FF", "#CFF1FF"),
    "Candy": ("#F562B4", "#FF93CB", "#FFC9DF"),
    "Mint": ("#19B9C4", "#4FD9B4", "#B4F0A0"),
    "Sunset": ("#F5607F", "#FF9650", "#FFD566"),
    "Night": ("#160B4A", "#2C1A85", "#5433BE"),
}.items():
    emit(f"Backgrounds/{name}.svg", shapes.background(*colours))
