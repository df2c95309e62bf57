#!/usr/bin/python3
"""Contact sheets of every scene and every dialog a child can reach, at a phone's, a tablet's and a wide screen's size.

Each scene is opened by itself; each dialog by the taps a child would make. One sheet is written for each size, and one
for each screen with its three sizes side by side; every text that the app reports cut off is listed, and the command
fails if there is any or if a screen could not be reached.

    tools/play/sheet.py [--out DIR] [--only WORD ...] [--sizes WxH ...] [--build DIR]
"""

import argparse
import json
import math
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from app import FRAME, ROOT, App, Failure, returning_child, scenes

SIZES = ["1280x720", "1024x768", "1600x720"]
CELL_WIDTH = 480
CAPTION = 30
GAP = 12
COLUMNS = 4


def poor(coins=0):
    return returning_child(coins)


def at_level(level, coins=500):
    """A returning child who has reached this candy level."""
    store = returning_child(coins)
    store["next_level"] = level
    return store


def first_month():
    """A returning child whose monthly gift has not been taken yet."""
    store = returning_child(500)
    del store["MonthlyGiftRecord"]
    return store


def with_boxes(coins):
    """A child with a box that opens at a time and one that costs coins, both just delivered."""
    def box(name, kind, value):
        rewards = [{"type": 0, "amount": 20, "spawnRate": 1}, {"type": 1, "amount": 0, "spawnRate": 1}]
        return {"uniqueID": name, "status": 0, "openingType": kind, "openingTypeValue": value, "isStandingBox": False,
                "rewardsAmount": 2, "spawnRate": 30, "deliveryTimestamp": "2025-03-15T13:00:00+00:00",
                "standingRewards": None, "rewards": rewards}
    store = returning_child(coins)
    store["BOXMANAGER_DATA"] = json.dumps([box("relogio", 0, 120), box("moedas", 1, 100)])
    store["BOXMANAGER_TIMESTAMP"] = "1742043600"
    return store


def answer_gate(app):
    """Answers the adult's sum, as a parent would."""
    texts = [text["text"] for text in app.look()["texts"]]
    at = texts.index("+")
    app.tap(str(int(texts[at - 1]) + int(texts[at + 1])))


def text(wanted):
    return lambda app: app.wait_until(wanted, lambda look: any(t["text"] == wanted for t in look["texts"]))


def wait(seconds):
    return lambda app: app.step(seconds)


def any_of(*names):
    """The first of these that shows, as a phone and a tablet name one thing differently."""
    def tap(app):
        found = app.wait_until(" or ".join(names), lambda look: next(filter(None, (app.find(n, look) for n in names)), None))
        app.step(0.6)
        app.tap_at(found["x"], found["y"])
        app.step(1.5)
    return tap


def back(app):
    app.press("back")


def offline(app):
    app.ask("device", online=False)


def answer_call(app):
    knob = app.find("AnswerKnob")
    app.drag((knob["x"], knob["y"]), (app.size[0] - 1, knob["y"]), 12)


def rest(app):
    """Until the jump's character stands and can be slung, past any speech; answers where it stands."""
    last, still = None, 0
    for _ in range(1800):
        look = app.look()
        if barrier := app.find("SpeechBarrier", look):
            app.tap_at(barrier["x"], barrier["y"])
            still = 0
            continue
        character = app.find("Player", look)
        standing = character and app.find("Player/TouchArea", look) and app.find("SwitchCameraButton", look)
        moved = last and math.dist(last, (character["x"], character["y"])) if character else None
        still = still + 1 if standing and moved is not None and moved < 1 else 0
        if still >= 12:
            return character
        last = (character["x"], character["y"]) if character else None
        app.step(FRAME)
    raise Failure("the character never came to rest")


def play_level(number):
    """Slings the character through a level by its recorded way, as a child who knows it would."""
    drags = json.loads((ROOT / f"tests/jump/solutions/Level{number:02}.json").read_text())["drags"]

    def beside(app, cells):
        # The close-up keeps the character at a known distance from the middle, which tells how far the camera zoomed.
        character = app.find("Player")
        per_cell = (character["y"] - app.size[1] / 2) / 1.6
        return character["x"] + cells[0] * per_cell, character["y"] - cells[1] * per_cell

    def hold(app, phase, cells, frames=1):
        for _ in range(frames):
            app.touch(phase, beside(app, cells))

    def play(app):
        for drag in drags:
            rest(app)
            app.step(drag["wait"])
            angle, pull = math.radians(drag["angle"]), 3 * drag["strength"] / 100
            aim = (-math.cos(angle) * pull, -math.sin(angle) * pull)
            hold(app, "down", (0, -1.5))
            hold(app, "move", (0, -1.5), 13)
            hold(app, "move", aim, 2)
            hold(app, "up", aim)
        app.wait_until("the win", lambda look: app.find("NextButton", look))
        app.step(2)
    return play


def app_of_the_phone(name):
    """Taps an app of the world's phone, by the name of its place among the apps."""
    def tap(app):
        target = next(t for t in app.look()["targets"] if f"/Apps/{name}/" in t["name"])
        app.tap_at(target["x"], target["y"])
        app.step(1.5)
    return tap


# Each screen: a label, the scene to begin in (None for a first launch), the store, and the steps that reach it.
JOURNEYS = [
    ("primeira vez: termos", None, {}, [text("Li e aceito")]),
    ("configurações", "AvatarScene", None, ["SettingsButton"]),
    ("configurações: termos", "AvatarScene", None, ["SettingsButton", "TermsButton"]),
    ("porta do adulto", "AvatarScene", None, ["SettingsButton", "SupportButton"]),
    ("novidades", "HomeScene", None, ["NewsButton"]),
    ("favoritos", "HomeScene", None, ["FavoritesButton"]),
    ("presentes", "HomeScene", None, ["GiftButton"]),
    ("anúncio", "HomeScene", None, ["GiftButton", "gift_camp_explorer/BuyWithAdButton", wait(1)]),
    ("presente do mês", None, first_month(), [wait(8)]),
    ("loja", "HomeScene", None, ["ShopButton"]),
    ("loja: avatar", "HomeScene", None, ["ShopButton", "AvatarTab"]),
    ("loja: detalhes", "HomeScene", None, ["ShopButton", "AvatarTab", "DetailsButton"]),
    ("loja: filmes", "HomeScene", None, ["ShopButton", "MoviesTab"]),
    ("loja: outros", "HomeScene", None, ["ShopButton", "OtherItemsTab"]),
    ("caixas", "HomeScene", with_boxes(30), ["BoxesButton", wait(1)]),
    ("caixas: sem moedas", "HomeScene", with_boxes(30), ["BoxesButton", "PriceButton", text("Moedas insuficientes!")]),
    ("caixas: comprar", "HomeScene", with_boxes(500), ["BoxesButton", "PriceButton"]),
    ("caixas: aberta", "HomeScene", with_boxes(500), ["BoxesButton", "PriceButton", "Sim", wait(3)]),
    ("filmes", "HomeScene", None, ["MoviesTab"]),
    ("filme: detalhes", "HomeScene", None, ["MoviesTab", any_of("MovieElementSmart", "MovieElement")]),
    ("busca", "HomeScene", None, ["SearchButton"]),
    ("busca: resultados", "HomeScene", None, ["SearchButton", "SearchField", lambda app: app.ask("type", text="Lua"),
                                              lambda app: app.press("submit"), wait(2)]),
    ("sem conexão", "HomeScene", None, [offline, "DorvessaTab", text("Sem conexão")]),
    ("vídeo", "HomeScene", None, ["Cell0", wait(2)]),
    ("avatar: roupas", "AvatarScene", None, ["EditButton", "Tabtop"]),
    ("avatar: compartilhar", "AvatarScene", None, ["EditButton", "Tabtop", "cloth_top_01", "DoneButton", "ShareButton",
                                                   answer_gate, wait(1)]),
    ("ligação atendida", "OnboardingCall", None, [answer_call, wait(3)]),
    ("jogos", "HomeScene", None, ["GamesButton", wait(2)]),
    ("ilhas: felicidade", "GamesHubScene", None, ["HappinessIsland", wait(1)]),
    ("slime: turbo", "BubbleSlime_CharacterSelect", None, ["TurboButton"]),
    ("slime: poucas moedas", "BubbleSlime_CharacterSelect", poor(), ["RightButton", "BuyButton", wait(0.3)]),
    ("slime: pausa", "BubbleSlime_Game", None, ["PauseButton"]),
    ("slime: sair?", "BubbleSlime_Game", None, ["PauseButton", "HomeButton"]),
    ("slime: recomeçar?", "BubbleSlime_Game", None, ["PauseButton", "ReplayButton"]),
    ("slime: sair do jogo", "BubbleSlime_CharacterSelect", None, [back, text("Tem certeza que deseja sair do jogo?")]),
    ("slime: fim", "BubbleSlime_Game", None, [text("Jogar de novo")]),
    ("aventura: sair?", "JAIntroScene", None, [back, text("Tem certeza que deseja sair do jogo?")]),
    ("aventura: pausa", "JALevelScene", None, [wait(3), "SpeechBarrier", back, text("Sair")]),
    ("aventura: vitória", "JALevelScene", None, [play_level(1)]),
    ("aventura: baú", "JAMapScene", None, ["Chest0"]),
    ("pirâmide: papiro", "PiramidKingdom", None, [wait(1), "SpeechBarrier", "RightArrow", wait(1), "Papyrus"]),
    ("pirâmide: esfinge", "PiramidKingdom", None, [wait(1), "SpeechBarrier", "RightArrow", wait(1), "Sphinx"]),
    ("pirâmide: sair?", "PiramidKingdom", None, [wait(1), "SpeechBarrier", back, text("Tem certeza que deseja sair do jogo?")]),
    ("doces: ajustes", "VizeRovir_HomeScene", None, ["settingsButton"]),
    ("doces: apagar?", "VizeRovir_HomeScene", None, ["settingsButton", "SettingsPopup/Panel/Buttons/EraseButton"]),
    ("doces: sair do jogo", "VizeRovir_HomeScene", None, [back, text("Tem certeza que deseja sair do jogo?")]),
    ("doces: fase", "VizeRovir_LevelScene", at_level(3), ["Level3"]),
    ("doces: roleta", "VizeRovir_LevelScene", None, ["SpinWheelButton"]),
    ("doces: objetivos", "VizeRovir_GameScene", at_level(11), [wait(0.5)]),
    ("doces: pausa", "VizeRovir_GameScene", None, [wait(3), "SettingsButton"]),
    ("doces: sair da fase?", "VizeRovir_GameScene", None, [wait(3), "SettingsButton",
                                                           "InGameSettingsPopup/Panel/Buttons/ExitButton"]),
    ("doces: reforço", "VizeRovir_GameScene", None, [wait(3), "BombBooster"]),
    ("doces: sem moedas", "VizeRovir_GameScene", poor(), [wait(3), "BombBooster", "BuyBoostersPopup/Panel/Buttons/BuyButton",
                                                          text("Você não tem moedas suficientes.")]),
    ("doces: tempo acabou", "VizeRovir_GameScene", at_level(5), [wait(66), text("Seu tempo Acabou!")]),
    ("doces: moedas por vídeo", "VizeRovir_GameScene", at_level(5, 0), [wait(66), "NoMovesOrTimePopup/Panel/Buttons/PlayButton",
                                                                        wait(1)]),
    ("doces: derrota", "VizeRovir_GameScene", at_level(5), [wait(66), "NoMovesOrTimePopup/Panel/Buttons/ExitButton"]),
    ("mundo: celular", "Metaverse_Plaza", None, [wait(2), "OfferDialog/Panel/CloseButton", "SmartphoneButton"]),
    ("mundo: mochila", "Metaverse_Plaza", None, [wait(2), "OfferDialog/Panel/CloseButton", "SmartphoneButton",
                                                 app_of_the_phone("Bag")]),
    ("mundo: missões", "Metaverse_Plaza", None, [wait(2), "OfferDialog/Panel/CloseButton", "SmartphoneButton",
                                                 app_of_the_phone("Quests")]),
    ("mundo: ajustes", "Metaverse_Plaza", None, [wait(2), "OfferDialog/Panel/CloseButton", "SmartphoneButton",
                                                 app_of_the_phone("Settings")]),
    ("mundo: guarda-roupa", "Metaverse_Plaza", None, [wait(2), "OfferDialog/Panel/CloseButton", "SmartphoneButton",
                                                      app_of_the_phone("Clothes"), wait(2)]),
    ("mundo: reforço", "Metaverse_Plaza", None, [wait(2), "OfferDialog/Panel/CloseButton", "PlayerSkillsPanel/Donut"]),
    ("mundo: danças", "Metaverse_Plaza", None, [wait(2), "OfferDialog/Panel/CloseButton", "DanceButton"]),
    ("cinema: detalhes", "Metaverse_Cinema", None, [wait(2), "Poster0/Tap"]),
]


def screens(build, only):
    """Every scene alone, then every journey; each a (label, start, store, steps)."""
    found = [(name, name, None, [wait(4)]) for name in scenes(build)]
    found += JOURNEYS
    return [screen for screen in found if not only or any(word.lower() in screen[0].lower() for word in only)]


def shoot(build, out, screen, size):
    """Reaches the screen and saves it; answers the picture's path and the texts that are cut off."""
    label, start, store, steps = screen
    path = out / "shots" / f"{re.sub(r'[^a-z0-9]+', '-', label.lower())}-{size}.png"
    with App(build, start=start, size=size, store=returning_child(500) if store is None else store) as app:
        app.step(2)
        for step in steps:
            if isinstance(step, str):
                app.tap(step)
                app.step(1.5)
            else:
                step(app)
        app.step(1)
        look = app.look()
        app.ask("shot", path=str(path))
    return path, [t["text"] for t in look["texts"] if t.get("clipped")]


def font(size):
    """The app's own typeface, as the baker unpacks it."""
    sys.path.insert(0, str(ROOT / "tools/baker"))
    from kelvaro import vendor
    return ImageFont.truetype(str(vendor.font(600)), size)


def paste(cells, columns, title, path):
    """Lays captioned pictures out in rows, each scaled to one width."""
    label_font, title_font = font(20), font(30)
    heights = [round(CELL_WIDTH * picture.height / picture.width) for _, picture, _ in cells]
    rows = [cells[i:i + columns] for i in range(0, len(cells), columns)]
    row_heights = [max(heights[i:i + columns]) + CAPTION + GAP for i in range(0, len(cells), columns)]
    width = columns * (CELL_WIDTH + GAP) + GAP
    sheet = Image.new("RGB", (width, 50 + sum(row_heights) + GAP), "#F3EEFF")
    draw = ImageDraw.Draw(sheet)
    draw.text((GAP, 10), title, fill="#4D22AD", font=title_font)
    y = 50
    for row, height in zip(rows, row_heights):
        for column, (caption, picture, bad) in enumerate(row):
            x = GAP + column * (CELL_WIDTH + GAP)
            draw.text((x, y + 4), caption, fill="#EE3F57" if bad else "#4D22AD", font=label_font)
            shown = picture.resize((CELL_WIDTH, round(CELL_WIDTH * picture.height / picture.width)), Image.LANCZOS)
            sheet.paste(shown, (x, y + CAPTION))
        y += height
    sheet.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=ROOT / "build", type=Path)
    parser.add_argument("--out", default=Path("sheets"), type=Path)
    parser.add_argument("--only", nargs="*", default=[], help="only the screens whose label holds one of these words")
    parser.add_argument("--sizes", nargs="*", default=SIZES, help="the window sizes, each WxH")
    parser.add_argument("--jobs", default=4, type=int)
    options = parser.parse_args()
    sizes = options.sizes
    (options.out / "shots").mkdir(parents=True, exist_ok=True)

    chosen = screens(options.build, options.only)
    work = [(index, size) for index in range(len(chosen)) for size in sizes]
    with ThreadPoolExecutor(options.jobs) as pool:
        def attempt(job):
            try:
                return shoot(options.build, options.out, chosen[job[0]], job[1]), None
            except (Failure, StopIteration, ValueError, KeyError, TypeError) as error:
                return None, str(error).splitlines()[0][:300]
        results = dict(zip(work, pool.map(attempt, work)))

    faults = 0
    for size in sizes:
        cells = []
        for index, screen in enumerate(chosen):
            shot, error = results[(index, size)]
            if error:
                faults += 1
                print(f"{screen[0]} at {size}: not reached: {error}")
                continue
            path, clipped = shot
            faults += bool(clipped)
            for words in clipped:
                print(f"{screen[0]} at {size}: clipped: {words!r}")
            cells.append((screen[0] + (" (cortado)" if clipped else ""), Image.open(path), bool(clipped)))
        paste(cells, COLUMNS, f"Kelvaro a {size}", options.out / f"sheet-{size}.png")
    for start in range(0, len(chosen), 4):
        cells = []
        for index in range(start, min(start + 4, len(chosen))):
            for size in sizes:
                shot, _ = results[(index, size)]
                if shot:
                    cells.append((f"{chosen[index][0]} {size}", Image.open(shot[0]), bool(shot[1])))
        paste(cells, len(sizes), "Lado a lado", options.out / f"sizes-{start // 4 + 1:02}.png")
    print(f"{len(chosen)} screens at {len(sizes)} sizes in {options.out}; {faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
