"""Each palette of the catalogue as a record of its own, which the picker loads when an item is chosen."""
import json

from kelvaro import emit

with open("Catalogue.json", encoding="utf-8") as catalogue:
    for name, colours in json.load(catalogue)["palettes"].items():
        emit(f"Palettes/{name}.json", {"palette": [f"#{colour}" for colour in colours]})
