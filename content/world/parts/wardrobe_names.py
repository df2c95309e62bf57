"""The names of the wardrobe's meshes, in the catalogue's order: the models make them, the catalogue lists them."""

HAIR_STYLES = ["Short", "Puffs", "Long", "Bob", "Ponytail", "Bun", "Curly", "Spiky"]
HATS = ["Cap", "Crown", "Beanie", "Party", "SunHat", "Bow"]
HEAD_ACCESSORIES = ["Glasses", "Shades", "Flower", "Headphones"]
BACK_ACCESSORIES = ["PizzaBag", "Backpack", "Wings", "ToolBag"]
WAIST_ACCESSORIES = ["BeltBag", "Tutu", "Tail"]
