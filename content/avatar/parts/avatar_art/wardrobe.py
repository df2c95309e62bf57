"""Dresses the child the way the app does, from the catalogue's draw order, for thumbnails and covers."""
from .colours import tinted
from .figure import DRAWINGS, HEAD_WITH_EARS
from .pen import inside


class Wardrobe:
    def __init__(self, catalogue):
        self.draw_order = catalogue["drawOrder"]
        self.items = {item["id"]: item for package in catalogue["packagesList"] for item in package["itemAssets"]}

    def dressed(self, *choices, head_only=False):
        """A choice is an item id, in its thumbnail's colour, or (id, tint). A later one replaces an earlier one of its group."""
        worn = {}
        for choice in choices:
            item_id, tint = (choice, DRAWINGS[choice].thumb_tint) if isinstance(choice, str) else choice
            worn[self.items[item_id]["group"]] = item_id, tint
        art = ""
        for layer in self.draw_order:
            if layer.get("group") in worn:
                item_id, tint = worn[layer["group"]]
                if item_id in layer.get("shownOnlyFor", [item_id]):
                    drawn = DRAWINGS[item_id].layers[layer["index"]]
                    if head_only and layer["group"] == "skin":
                        drawn = inside(HEAD_WITH_EARS, drawn)
                    art += tinted(drawn, tint) if layer["tint"] or item_id in layer.get("tintOnlyFor", []) else drawn
        return art
