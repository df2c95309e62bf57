"""Gathers the pictures of one scenery, back to front, and writes them with the layout that the hub builds it from.

Positions are canvas units from the middle of the island's ground, y down. The layout has world units, y up.
"""

from art import emoji, group, shadow, svg
from kelvaro import emit

WORLD_UNIT = 100
# No picture reaches further from its own origin. What stays empty is trimmed away.
REACH = 760


def world(x, y):
    return [round(x / WORLD_UNIT, 3), round(-y / WORLD_UNIT, 3)]


def standing(name, x, y, size, **options):
    """An emoji with its feet at x, y."""
    return emoji(name, x, y - size * 0.43, size, **options)


def planted(name, x, y, size, **options):
    return shadow(x, y - size * 0.02, size * 0.42) + standing(name, x, y, size, **options)


class Scenery:
    def __init__(self, folder, key):
        self.folder, self.key = folder, key
        self.sprites, self.props = {}, []

    def prop(self, picture, x=0, y=0, bob=0, reach=None, dives=None, **motion):
        """A picture that is drawn around its pivot and put at x, y. See `Prop` in Seascape.cpp for the motions."""
        prop = {"position": world(x, y), **motion}
        if picture:
            prop["sprite"] = f"{self.key}/{self.sprites.setdefault(picture, len(self.sprites))}"
        if bob:
            prop["bob"] = bob / WORLD_UNIT
        if reach:
            prop["reach"] = world(*reach)
        if dives:
            prop["dives"] = [world(*place) for place in dives]
        return prop

    def add(self, *arguments, **options):
        self.props.append(self.prop(*arguments, **options))

    def still(self, *pictures):
        self.add("".join(pictures))

    def effect(self, kind, x, y):
        self.add("", x, y, kind=kind)

    def plant(self, name, x, y, size, flip=False, **motion):
        """An emoji that stands on the ground and moves about its feet."""
        self.add(planted(name, 0, 0, size, flip=flip), x, y, **motion)

    def write(self):
        for picture, index in self.sprites.items():
            emit(f"{self.folder}{index}.svg", svg(2 * REACH, 2 * REACH, group(picture, x=REACH, y=REACH)))
        emit(f"{self.folder}Layout.json", self.props)
