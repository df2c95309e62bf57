"""The outfits that the clothing store sells: three packages of four, owned with the app; four outfits for coins and
two free ones, on the store's mannequins with two of the packages' outfits. Every item that an outfit names must be
in its part's list, or the bake fails.

Outfits only ever grow at the end, and the keys of bought outfits never change: the profile keeps them.
"""

from catalogue_items import PARTS, names_by_part
from kelvaro import emit

PACKAGES = [
    {"title": "Dia de Sol", "banner": "World/Store/BannerSun", "isNew": True},
    {"title": "Festa Colorida", "banner": "World/Store/BannerParty", "isNew": False},
    {"title": "Hora do Esporte", "banner": "World/Store/BannerSport", "isNew": False},
]


def outfit(name, items, package=-1, method="inapp", key="", price=0):
    return {"name": name, "items": items, "package": package, "method": method, "id": key, "price": price}


OUTFITS = [
    outfit("Praia", ["Hat_SunHat", "Shirt_Yellow", "Shorts_Red", "Shoes_Sky"], 0),
    outfit("Piquenique", ["Hat_Empty", "Dress_Mint", "Shoes_Pink"], 0),
    outfit("Sorvete", ["Hat_Cap", "Shirt_White", "Shorts_Violet", "Shoes_Red"], 0),
    outfit("Jardim", ["Hat_SunHat", "Dress_Pink", "Shoes_Yellow"], 0),
    outfit("Aniversario", ["Hat_Party", "Shirt_Violet", "Shorts_Yellow", "Shoes_Pink"], 1),
    outfit("Realeza", ["Hat_Crown", "Dress_Pink", "Shoes_Yellow"], 1),
    outfit("Confete", ["Hat_Party", "Shirt_Orange", "Shorts_Green", "Shoes_Sky"], 1),
    outfit("Baile", ["Hat_Crown", "Shirt_Sky", "Shorts_Ink", "Shoes_Ink"], 1),
    outfit("Corrida", ["Hat_Cap", "Shirt_Red", "Shorts_Ink", "Shoes_Red"], 2),
    outfit("Futebol", ["Hat_Empty", "Shirt_Green", "Shorts_Jeans", "Shoes_Ink"], 2),
    outfit("Skate", ["Hat_Beanie", "Shirt_Orange", "Shorts_Jeans", "Shoes_Yellow"], 2),
    outfit("Natacao", ["Hat_Beanie", "Shirt_Sky", "Shorts_Green", "Shoes_Sky"], 2),
    outfit("Astronauta", ["Hat_Beanie", "Shirt_White", "Shorts_Ink", "Shoes_Ink"], method="coins",
           key="metaverse_outfit_astronauta", price=100),
    outfit("Pirata", ["Hat_Cap", "Shirt_Red", "Shorts_Ink", "Shoes_Yellow"], method="coins",
           key="metaverse_outfit_pirata", price=200),
    outfit("Princesa", ["Hat_Crown", "Dress_Mint", "Shoes_Pink"], method="coins", key="metaverse_outfit_princesa",
           price=300),
    outfit("Super-heroi", ["Hat_Empty", "Shirt_Violet", "Shorts_Red", "Shoes_Red"], method="coins",
           key="metaverse_outfit_superheroi", price=400),
    outfit("Passeio", ["Hat_Empty", "Shirt_Sky", "Shorts_Jeans", "Shoes_Sky"], method="free",
           key="metaverse_outfit_passeio"),
    outfit("Pijama", ["Hat_Beanie", "Shirt_Yellow", "Shorts_Violet", "Shoes_Pink"], method="free",
           key="metaverse_outfit_pijama"),
]

# The store's mannequins, by outfit: the four for coins, the two free ones, and two of the packages'.
MANNEQUINS = [12, 13, 14, 15, 16, 17, 0, 5]

names = {name for items in names_by_part().values() for name in items}
for each in OUTFITS:
    missing = [item for item in each["items"] if item not in names]
    if missing:
        raise ValueError(f"the outfit {each['name']} names {missing}, which no part's list holds")
keys = [each["id"] for each in OUTFITS if each["id"]]
if len(set(keys)) != len(keys):
    raise ValueError("two outfits share a key")

emit("Outfits.json", {"packages": PACKAGES, "outfits": OUTFITS, "mannequins": MANNEQUINS})
