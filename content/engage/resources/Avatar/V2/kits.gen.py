"""The six gift kits. A gift's picture is a heap of the avatar items in it."""

from art import drawing, svg
from kelvaro import emit

KITS = {
    "Summer1": ("Presentes de Verão", [
        ("summer_surf", "Pegando onda", ["cloth_top_05", "acc_eyewear_03", "cloth_shoes_03"]),
        ("summer_sun", "Dia de sol", ["cloth_dress_01", "acc_hat_04", "acc_ears_04"]),
        ("summer_sea", "Brisa do mar", ["cloth_top_08", "cloth_symbol_07", "acc_neck_06"]),
    ]),
    "ChristmasGift": ("Presentes de Natal", [
        ("christmas_santa", "Papai Noel", ["cloth_dress_06", "acc_hat_02"]),
        ("christmas_eve", "Noite feliz", ["cloth_top_09", "acc_hat_08"]),
        ("christmas_snow", "Dia de neve", ["acc_neck_03", "acc_hands_05"]),
    ]),
    "Camp": ("Presentes do Acampamento", [
        ("camp_explorer", "Explorador", ["cloth_coat_03", "acc_hat_11", "cloth_shoes_05"]),
        ("camp_trail", "Pé na trilha", ["cloth_top_07", "cloth_bottom_04", "acc_neck_05"]),
        ("camp_fire", "Noite na mata", ["cloth_coat_06", "cloth_symbol_04", "acc_hands_04"]),
    ]),
    "Candy1": ("Presentes Docinhos", [
        ("candy_cupcake", "Bolinho", ["cloth_dress_05", "acc_hat_12", "acc_ears_03"]),
        ("candy_lollipop", "Pirulito", ["cloth_top_10", "cloth_bottom_06", "acc_eyewear_04"]),
        ("candy_sprinkles", "Confeitos", ["cloth_shoes_06", "cloth_symbol_05", "acc_hands_03"]),
    ]),
    "Sports1": ("Presentes do Time", [
        ("sports_kit", "Uniforme", ["cloth_top_04", "cloth_bottom_02"]),
        ("sports_star", "Craque", ["cloth_shoes_07", "cloth_symbol_06"]),
    ]),
    "Sports2": ("Presentes de Campeão", [
        ("sports_head", "Aquecimento", ["acc_hat_09"]),
        ("sports_medal", "Primeiro lugar", ["acc_neck_04"]),
        ("sports_hands", "Mão firme", ["acc_hands_02"]),
    ]),
}  # fmt: skip

# By the number of items: where each one lies, how large it is, and its turn.
HEAPS = {
    1: [(220, 210, 360, 0)],
    2: [(150, 190, 290, -8), (310, 270, 240, 10)],
    3: [(220, 160, 300, 0), (100, 300, 190, -12), (340, 300, 190, 12)],
}

for name, (title, gifts) in KITS.items():
    listed = []
    for key, gift_title, items in gifts:
        heap = (
            drawing(f"art:avatar/resources/Avatar/Thumbs/{item}", x, y, size, size, turn)
            for item, (x, y, size, turn) in zip(items, HEAPS[len(items)])
        )
        emit(f"Pictures/{key}.svg", svg(440, 400, *heap))
        listed.append(
            dict(id=f"gift_{key}", title=gift_title, imageSprite=f"Avatar/V2/Pictures/{key}", itemsCount=len(items))
        )
    emit(f"{name}.json", dict(packName=name, title=title, gifts=listed))
