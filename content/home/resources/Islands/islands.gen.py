"""The ten islands, each in a folder of its own, and the pictures on their name plates."""

from art import emoji, svg
from island_art import towns, wilds
from island_art.stage import Scenery
from kelvaro import emit

ISLANDS = {
    "Happiness": (towns.happiness, "rainbow"),
    "ToyCity": (towns.toy_city, "teddy-bear"),
    "Candy": (towns.candy, "lollipop"),
    "ComingSoon": (towns.town, "globe-showing-americas"),
    "BubbleSlime": (wilds.slime, "bubbles"),
    "Mine": (wilds.mine, "gem-stone"),
    "Pyramid": (wilds.pyramid, "old-key"),
    "Slither": (wilds.slither, "red-apple"),
    "LavaFloor": (wilds.volcano, "volcano"),
    "ComingSoon2": (wilds.dinosaurs, "sauropod"),
}

for name, (draw, icon) in ISLANDS.items():
    island = Scenery(f"{name}/", f"Islands/{name}")
    draw(island)
    island.write()
    emit(f"Icons/{name}.svg", svg(140, 140, emoji(icon, 70, 70, 140)))
