#!/usr/bin/python3
"""Kills the app with SIGKILL at random moments while it earns coins and saves files, and checks after each restart
that every save that had completed is still there and that the store and packages are whole.

Trials take turns: a slime run, which saves a coin at a time; a gift bought with an advert, which saves an item; the
player's heart, which saves the favourites file; an island's download, which saves a package; a snake game played to
its end, which saves a record; a lava-floor racer bought, which saves the coins, the racer and the choice at once; a
lava-floor race steered to the line, whose every round saves the course's best time; a
candy level played, whose win saves the next level, the stars and the score; a candy booster bought, which spends coins
on it; a painting saved or deleted, which writes or removes its record and its two images; a world outfit worn
from the clothing store's mannequins, bought first if it costs coins; a seal found in the plaza, which saves its place
and the count; and a pizza delivered, which pays its coins and steps the deliveries' achievement. `--seed N` replays the
same kills, as far as real time allows.
"""

import argparse
import json
import math
import random
import re
import select
import sys
import time
from pathlib import Path

from app import FRAME, ROOT, App, Failure, returning_child
from candy_player import board_from, turns


SELECT = "BubbleSlime_CharacterSelect"
# The lava floor's racers that cost nothing, and the price of each of the others.
FREE_RACERS = {0, 1, 3, 9, 16}
RACER_PRICE = 10000
CANDY = "VizeRovir_GameScene"
CANDY_LEVELS = range(1, 31)
# The candy boosters by their stored index: the button's name and the price of one, as the game is configured.
CANDY_CONFIGURATION = ROOT / "content" / "candy" / "packages" / "candy" / "game_configuration.json"
CANDY_PRICES = json.loads(CANDY_CONFIGURATION.read_text())["ingameBoosterCost"]
BOOSTERS = [(f"{name}Booster", CANDY_PRICES[name]) for name in ("Lollipop", "Bomb", "Switch", "ColorBomb")]
PAINTING = "PaintingGameScene"
STORE = "Metaverse_ClothingStore"
PLAZA = "Metaverse_Plaza"
# The plaza's seals by their place in the saved list, as the plaza sets them out; the one on the deck is up a ladder,
# which the walk does not climb.
SEALS_AT = [(-36, 8.6, -8), (34, 0.3, -30), (-30, 0.3, 28), (0, 0.3, 44), (44, 0.3, 14), (-46, 0.3, -6), (14, 0.3, -34),
            (-14, 0.3, 34), (26, 0.3, 26), (-26, 0.3, -30), (38, 0.3, -8), (-8, 0.3, -38)]
SEALS = "Selos"
# The pizza maker, and what a customer pays for a delivery, which steps this achievement.
PIZZA_MAKER = (10, 0, -16)
PIZZA_PAY = 30
DELIVERIES = "pizza_delivery"
# The world's outfits that cost coins, by their key, and their prices; read from the build's content.
OUTFIT_PRICES = {}


def profile(app):
    """The stored save data, or a failure if it cannot be read."""
    user = json.loads(app.ask("stored", key="user")["value"])
    return json.loads(user["applicationSpecificDataJson"])["profile"]


def stored_int(app, key):
    value = app.ask("stored", key=key)["value"]
    return int(value) if value is not None else 0


def paintings(app):
    """The saved paintings' records by their stem, and the images beside them. The list is read whole, or this fails."""
    folder = app.data / "storage" / "resources"
    listed = folder / "SavedPaintings.json"
    records = json.loads(listed.read_text()) if listed.exists() else []
    images = {path.name for path in folder.glob("Painting_*.png")} if folder.exists() else set()
    return {record["savedPaintingFilename"]: record["savedThumbFilename"] for record in records}, images


def seals_found(saved):
    """The places of the seals found, in the order found, from the save data."""
    world = saved.get("metaverseData") or {}
    places = next((entry["value"] for entry in world.get("uniqueCollectableLists") or []
                   if entry["key"] == f"{SEALS}_Collected_Indexes"), "")
    return [int(index) for index in places.split(",")] if places else []


def snapshot(app):
    """Whatever must still be there after a kill, as far as the app has saved it."""
    saved = profile(app)
    boosters = {entry["index"]: entry["amount"] for entry in (saved.get("match3Data") or {}).get("boosters") or []}
    records, images = paintings(app)
    installed = app.data / "packages" / "installed.json"
    world = saved.get("metaverseData") or {}
    favourites = app.data / "storage" / "resources" / "Favorites.json"
    return {
        # Read whole, or this fails; a heart is only ever tapped in a step that ends before the kill.
        "favourites": [entry["id"] for entry in json.loads(favourites.read_text())] if favourites.exists() else [],
        "coins": next(c["Funds"] for c in saved["wallet"]["Currencies"] if c["Id"] == "standardCoin"),
        "keys": set(saved["availableItemKeys"] or []),
        "highScore": saved["slimeBubbleData"]["highScore"],
        "packages": set(json.loads(installed.read_text())) if installed.exists() else set(),
        "snakeRecord": (saved.get("slitherData") or {}).get("recordScore", 0),
        "racers": set(map(int, (saved.get("lavaFloorData") or {}).get("unlockedCharacters") or [])),
        "racer": (saved.get("lavaFloorData") or {}).get("characterSelected", 9),
        "bestTimes": {entry["key"]: int(entry["value"]) for entry in
                      (saved.get("lavaFloorData") or {}).get("timeRecords") or []},
        "boosters": [boosters.get(index, 0) for index in range(len(BOOSTERS))],
        "nextLevel": stored_int(app, "next_level"),
        "stars": {level: stored_int(app, f"level_stars_{level}") for level in CANDY_LEVELS},
        "scores": {level: stored_int(app, f"level_score_{level}") for level in CANDY_LEVELS},
        "paintings": records,
        "images": images,
        # The seals found, and the count saved beside them.
        "seals": seals_found(saved),
        "sealCount": next((entry["value"] for entry in world.get("uniqueCollectableQuests") or []
                           if entry["key"] == f"{SEALS}_Collected"), 0),
        "deliveries": next((entry["Count"] for entry in world.get("achievements") or []
                            if entry["AchievementID"] == DELIVERIES), 0),
    }


def worth(snapshot):
    """The coins and what they were spent on: a purchase moves coins into racers or boosters and must never lose
    either."""
    boosters = sum(amount * price for amount, (_, price) in zip(snapshot["boosters"], BOOSTERS))
    outfits = sum(OUTFIT_PRICES.get(key, 0) for key in snapshot["keys"])
    return snapshot["coins"] + RACER_PRICE * len(snapshot["racers"] - FREE_RACERS) + boosters + outfits


def unpaid(before, after):
    """Whatever is wrong with the pay for the deliveries made between two snapshots, where nothing else earned coins in
    between: each delivery counted is paid once, and nothing is paid without its count."""
    paid = after["coins"] - before["coins"]
    counted = after["deliveries"] - before["deliveries"]
    return [] if paid == PIZZA_PAY * counted else [f"{paid:g} coins paid for {counted} deliveries counted"]


def unmatched_paintings(snapshot):
    """Images without their record and records without their images."""
    named = {f"{stem}.png" for pair in snapshot["paintings"].items() for stem in pair}
    return [f"the image {name} without its record" for name in sorted(snapshot["images"] - named)] + [
        f"the image {name} of a record" for name in sorted(named - snapshot["images"])]


# The painting that the last step was deleting, which may well be gone.
deleting = set()
# Whether the last step was delivering a pizza, with nothing else earning coins in it.
delivering = []
# The seals that a walk did not get to, which the next walks leave for others: a stall or a tree stands in the way.
unreached = set()


def check(app, before):
    """The app has started again without losing anything of `before`."""
    look = app.look()
    after = snapshot(app)
    lost = []
    if worth(after) < worth(before):
        lost.append(f"coins {before['coins']} with {sorted(before['racers'])} and boosters {before['boosters']} "
                    f"became {after['coins']} with {sorted(after['racers'])} and {after['boosters']}")
    if after["nextLevel"] < before["nextLevel"]:
        lost.append(f"the candy levels open up to {before['nextLevel']}, now {after['nextLevel']}")
    for figure in ("stars", "scores"):
        lost += [f"the {before[figure][level]} {figure} of candy level {level}, now {after[figure][level]}"
                 for level in CANDY_LEVELS if after[figure][level] < before[figure][level]]
    lost += [f"the painting {stem}" for stem in before["paintings"].keys() - after["paintings"].keys() - deleting]
    # Each save writes the images before the record; what a save or a delete cut short left is listed again, or
    # cleared, when the colouring book opens.
    if look["active"] == PAINTING:
        lost += unmatched_paintings(after)
    lost += [f"the racer {racer}" for racer in before["racers"] - after["racers"]]
    lost += [f"the seal {index}" for index in set(before["seals"]) - set(after["seals"])]
    if len(set(after["seals"])) != len(after["seals"]) or after["sealCount"] != len(after["seals"]):
        lost.append(f"the seals' count {after['sealCount']}, which is not that of the seals {after['seals']}")
    if after["deliveries"] < before["deliveries"]:
        lost.append(f"the {before['deliveries']} deliveries, now {after['deliveries']}")
    if delivering:
        lost += unpaid(before, after)
    # A best time only ever gets shorter.
    lost += [f"the best time {time} of {course}, now {after['bestTimes'].get(course)}"
             for course, time in before["bestTimes"].items() if after["bestTimes"].get(course, time + 1) > time]
    if after["racer"] not in after["racers"] | FREE_RACERS:
        lost.append(f"the chosen racer {after['racer']}, which is not the child's")
    if after["snakeRecord"] < before["snakeRecord"]:
        lost.append(f"the snake record {before['snakeRecord']} became {after['snakeRecord']}")
    if after["highScore"] < before["highScore"]:
        lost.append(f"the high score {before['highScore']} became {after['highScore']}")
    lost += [f"the item {key}" for key in before["keys"] - after["keys"]]
    lost += [f"the package {label}" for label in before["packages"] - after["packages"]]
    if after["favourites"] != before["favourites"]:
        lost.append(f"the favourites {before['favourites']}, which became {after['favourites']}")
    lost += [f"a file set aside as {path.name}" for path in app.data.rglob("*.damaged-*")]
    for label in after["packages"]:
        if not any((app.data / "packages").glob(f"{label}.*/manifest.json")):
            lost.append(f"the files of the package {label}")
    for key in ("user.backup", "UnreadableSaveData"):
        if app.ask("stored", key=key)["value"] is not None:
            lost.append(f"the record set aside as {key}")
    if lost:
        raise Failure("after a kill the app lost " + ", ".join(lost) + f" in {look['scenes']}")
    return after


def slime_run(app, chance):
    app.launch(SELECT)
    yield
    app.tap("StartButton")
    while True:
        # The bubble bursts soon enough by itself, and the end of a run pays for its points.
        if app.find("Jogar de novo"):
            app.tap("Jogar de novo")
        app.press(chance.choice(["left", "right"]))
        yield chance.uniform(1, 8)


def gift(app, chance):
    app.launch("HomeScene")
    yield
    app.tap("GiftButton")
    app.wait_until("the gifts", lambda look: any("Presentes" in text["text"] for text in look["texts"]))
    # Each offer waits for its advert to load.
    offers = []
    for _ in range(50):
        offers = [target["name"] for target in app.look()["targets"] if target["name"].endswith("/BuyWithAdButton")]
        if offers:
            break
        app.step(0.2)
    if offers:
        app.tap(chance.choice(offers).split("/")[-2] + "/BuyWithAdButton")
        # Half the time the advert ends and the gift is saved before the kill; else the kill comes during it.
        if chance.random() < 0.5:
            app.wait_until("the advert", lambda look: look["overlay"] == "advert")
            app.wait_until("its end", lambda look: look["overlay"] is None, 120)
    while True:
        yield chance.uniform(0.5, 6)


def favourite(app, chance):
    app.launch("HomeScene")
    yield
    while True:
        app.tap(f"Cell{chance.randrange(3)}")
        app.wait_until("the player", lambda look: look["overlay"] == "player")
        app.tap("HeartButton")
        yield chance.uniform(0.05, 1)
        app.tap("CloseButton")
        app.wait_until("the app in front", lambda look: look["overlay"] is None)


def download(app, chance):
    app.launch()
    yield
    app.wait_until("the home screen", lambda look: look["active"] == "HomeScene" and app.find("Jogos", look), 60)
    app.tap("Jogos")
    app.step(2)
    # The mine lies west of the starting island, the slime's to the east.
    app.drag(*chance.choice([((400, 360), (800, 360)), ((900, 360), (400, 360))]))
    app.step(1)
    if app.find("DownloadButton"):
        app.tap("DownloadButton")
    while True:
        yield chance.uniform(0.05, 0.5)


def snake_game(app, chance):
    app.launch("SlitherGame")
    yield
    app.tap("Jogar")
    stick = app.wait_until("the stick", lambda look: app.find("Joystick", look))
    centre = (stick["x"], stick["y"])
    turn = chance.uniform(0, 6)

    def steer(seconds):
        nonlocal turn
        app.touch("down", centre, 1)
        for _ in range(int(seconds / 0.5)):
            turn += 0.15
            app.touch("move", (centre[0] + 80 * math.cos(turn), centre[1] + 80 * math.sin(turn)), 1)
            app.step(0.5)
            if app.find("De novo"):
                return True
        return False

    # Wide curves through the crowd until a snake is in the way, which saves the record, then the next game at once.
    if steer(240):
        app.tap("De novo")
        app.wait_until("the stick", lambda look: app.find("Joystick", look))
    while True:
        steer(chance.uniform(0.5, 2))
        yield chance.uniform(0.2, 2)


def racer_purchase(app, chance):
    app.launch("LF_SplashScreen")
    yield
    app.tap("CharacterButton")
    app.wait_until("the picker", lambda look: any("Escolha seu corredor" in t["text"] for t in look["texts"]))
    while True:
        for _ in range(chance.randrange(1, 6)):
            app.tap("RightButton")
        if app.find("BuyButton") and app.coins() >= RACER_PRICE:
            app.tap("BuyButton")
        yield chance.uniform(0.02, 0.5)


def find(app, name):
    return [(spot["x"], spot["y"], spot["z"]) for spot in app.ask("find", name=name)["found"]]


def steer_to_the_line(app):
    """Runs the child's racer as a child would with the keys, as far as the next platform each time and a jump at its
    edge, until the round is left; yields how far along the course the racer is before each step of a tenth of a
    second."""
    course = app.look()["active"]
    held = {"across": None, "up": False}

    def hold(key):
        if key != held["across"]:
            if held["across"]:
                app.ask("key", name=held["across"], down=False)
            if key:
                app.ask("key", name=key, down=True)
            held["across"] = key

    def go(on):
        if on != held["up"]:
            app.ask("key", name="up", down=on)
        held["up"] = on

    aim = None
    while app.look()["active"] == course:
        racer = find(app, "Player #1")
        if not racer:
            break
        x, y, z = racer[0]
        target = aim or min((w for w in find(app, "Waypoint") if w[2] > z + 1), key=lambda w: w[2], default=None)
        if target:
            hold("right" if target[0] - x > 0.4 else "left" if target[0] - x < -0.4 else None)
            # The bots' jump markers stand at the edges from which they leave; a turning platform's riders leave by
            # its exit.
            edges = find(app, "JumpMarker") + find(app, "RideExit")
            edge = min((m for m in edges if m[2] > z - 0.5), key=lambda m: m[2], default=None)
            if not aim and edge and z > edge[2] - 0.8 and y > -0.5:
                app.press("jump")
                aim = target
            elif aim and z > aim[2] - 1.5 and y > 0.3:
                go(False)
            elif aim and y < 0.3 and abs(z - aim[2]) < 4:
                aim = None
            elif aim and y < -1.5:
                app.press("jump")
            if not aim or z < aim[2] - 1.5:
                go(True)
        yield z
    hold(None)
    go(False)


def lava_race(app, chance):
    """A race of three rounds steered to the line, whose end of each round saves the course's best time; killed
    anywhere along it."""
    app.launch("LF_SplashScreen")
    yield
    app.tap("RaceButton")
    while True:
        app.wait_until("a course", lambda look: look["active"].startswith("LF_Lava") or look["active"] == "LF_Podium")
        if app.look()["active"] == "LF_Podium":
            break
        app.wait_until("the start", lambda look: any(t["text"].startswith(("0:00:1", "0:00:2")) for t in look["texts"]),
                       20)
        # The way up to a little before the line is run before the steps that the kill may come in, so that rounds end.
        line = max(spot[2] for spot in find(app, "FinishLine")) - chance.uniform(0, 6)
        for along in steer_to_the_line(app):
            if along < line:
                app.step(0.1)
            else:
                yield 0.1
    while True:
        yield chance.uniform(0.2, 2)


def outfit_bought(app, chance):
    """Walks the clothing store until a mannequin offers its outfit, and wears it, buying it first if it costs coins;
    killed as it is bought or worn."""
    app.launch(STORE)
    yield
    for _ in range(120):
        look = app.look()
        if close := app.find("OfferDialog/Panel/CloseButton", look):
            app.tap_at(close["x"], close["y"])
        elif wear := app.find("Vestir", look):
            app.tap_at(wear["x"], wear["y"])
            break
        elif stick := app.find("ThumbControls/Stick", look):
            turn = chance.uniform(0, 2 * math.pi)
            end = (stick["x"] + 70 * math.cos(turn), stick["y"] + 70 * math.sin(turn))
            app.touch("down", (stick["x"], stick["y"]), 1)
            app.touch("move", end, 1)
            app.step(chance.uniform(0.3, 1.5))
            app.touch("up", end, 1)
        app.step(0.2)
    app.step(1)
    if app.find("Comprar"):
        release_in_next_step(app, "Comprar")
    while True:
        yield chance.uniform(0.02, 0.5)


def own_avatar(app):
    """Where the child's own avatar stands, on the ground, and which way its view looks there (the way the arrow keys
    walk), in degrees from +z towards +x: only the child's own avatar keeps its view."""
    players = app.ask("find", name="Player")["found"]
    if not players:
        return None
    views = app.ask("find", name="PlayerCam")["found"]
    own = next((player for player in players if views and player["id"] == views[0]["parent"]), players[0])
    view = next((target["yaw"] for target in app.ask("find", name="CameraTarget")["found"]
                 if target["parent"] == own["id"]), 0)
    return (own["x"], own["z"]), view


# The arrow keys, each way on the ground along the view: across it, along it.
HEADINGS = [((0, 1), ["up"]), ((1, 0), ["right"]), ((0, -1), ["down"]), ((-1, 0), ["left"]), ((1, 1), ["up", "right"]),
            ((-1, 1), ["up", "left"]), ((1, -1), ["down", "right"]), ((-1, -1), ["down", "left"])]


def walk_to(app, to, near, seconds=30, within=0, until=lambda: False):
    """Holds the arrow keys that head closest to `to` on the ground, a frame at a time, until the avatar is within
    `near` of it or `until` holds, going round whatever stops it; yields before each step that is `within` of it, and
    steps the others itself. Answers whether it got there."""
    held = []

    def hold(keys):
        nonlocal held
        for key in set(held) - set(keys):
            app.ask("key", name=key, down=False)
        for key in set(keys) - set(held):
            app.ask("key", name=key, down=True)
        held = keys

    last, stuck, sidestep, side, spent = None, 0, 0, 1, 0
    # Sliding along a stall's front, it moves and still comes no nearer: that is stuck too.
    nearest, since_nearer = math.inf, 0
    while spent < seconds:
        avatar = own_avatar(app)
        if not avatar:
            break
        (x, z), view = avatar
        away = (to[0] - x, to[2] - z)
        distance = math.hypot(*away)
        if distance < near or until():
            break
        if sidestep > 0:
            away = (-away[1] * side, away[0] * side)
        forward = (math.sin(math.radians(view)), math.cos(math.radians(view)))
        right = (forward[1], -forward[0])

        def along(heading):
            (across, ahead), _ = heading
            way = (right[0] * across + forward[0] * ahead, right[1] * across + forward[1] * ahead)
            return (way[0] * away[0] + way[1] * away[1]) / math.hypot(*way)

        hold(max(HEADINGS, key=along)[1])
        if distance < within:
            yield FRAME
        else:
            app.step(FRAME)
        spent += FRAME
        sidestep -= FRAME
        moved = last is None or math.hypot(x - last[0], z - last[1]) >= 0.02
        stuck = 0 if moved else stuck + FRAME
        last = (x, z)
        if distance < nearest - 0.3 or sidestep > 0:
            nearest, since_nearer = min(nearest, distance), 0
        else:
            since_nearer += FRAME
        # Along whatever stopped it, one way and then, stopped again soon, the other.
        if (stuck > 0.2 or since_nearer > 0.4) and sidestep <= 0:
            side = -side if sidestep > -0.5 else side
            sidestep, stuck, since_nearer, nearest = 0.5 if since_nearer > 0.4 else 0.3, 0, 0, distance
    hold([])
    return bool(avatar) and distance < near


def walk(app, to, near, seconds=30):
    """Walks to `to` as `walk_to` does, stepping every step; answers whether it got there."""
    steps = walk_to(app, to, near, seconds)
    try:
        while True:
            app.step(next(steps))
    except StopIteration as done:
        return done.value


def into_the_plaza(app):
    """The plaza opened alone, past the offer that greets the child; answers the avatar, or None."""
    for _ in range(300):
        look = app.look()
        if close := app.find("OfferDialog/Panel/CloseButton", look):
            app.tap_at(close["x"], close["y"])
        elif app.find("ThumbControls/Stick", look) and look["active"] == PLAZA:
            app.step(2)
            if not app.find("OfferDialog/Panel/CloseButton"):
                return own_avatar(app)
        app.step(0.2)
    raise Failure("the plaza's controls never came")


def seal_found(app, chance):
    """Walks the plaza to the nearest seal not yet found, killed at a random moment as it comes up to the seal and finds
    it."""
    app.launch(PLAZA)
    yield
    (x, z), _ = into_the_plaza(app)
    found = set(snapshot(app)["seals"])
    left = [at for index, at in enumerate(SEALS_AT) if index not in found | unreached and at[1] < 1]
    if left:
        seal = min(left, key=lambda at: math.hypot(at[0] - x, at[2] - z))
        # Killed anywhere from a few steps before the find to a while after it.
        index = SEALS_AT.index(seal)

        def found():
            return index in seals_found(profile(app))

        # The avatar runs some fifty units a second, a unit and a half a frame.
        yield from walk_to(app, seal, 0.5, 10, within=chance.uniform(2, 10), until=found)
        if not found():
            unreached.add(index)
    while True:
        yield chance.uniform(0.02, 0.5)


def converse(app, answer):
    """Taps through the open talk box line by line until it offers `answer`, and taps that."""
    for _ in range(20):
        look = app.look()
        if chosen := app.find(answer, look):
            return app.tap_at(chosen["x"], chosen["y"])
        if fill := app.find("TapArea/Fill", look):
            app.tap_at(fill["x"], fill["y"])
        app.step(0.8)
    raise Failure(f"the talk never offered {answer}")


def pizza_delivered(app, chance):
    """Takes a pizza from the pizza maker to the customer and hands it over, killed as it is paid for."""
    app.launch(PLAZA)
    yield
    into_the_plaza(app)
    walk(app, PIZZA_MAKER, 1.5)
    app.step(0.5)
    # A child's double tap, in four frames; where the walk fell short the button is not there, and nothing is delivered.
    if button := app.find("PizzaButton"):
        for _ in range(2):
            for phase in ("down", "up"):
                app.ask("touch", phase=phase, x=button["x"], y=button["y"])
                app.step(1 / 60)
        converse(app, "Sim!")
        customer = app.wait_until("the customer", lambda look: find(app, "Customer"))[0]
        if walk(app, customer, 3.5):
            delivering.append(True)
            release_in_next_step(app, "DeliverButton")
    while True:
        yield chance.uniform(0.02, 0.5)


def release_in_next_step(app, wanted):
    """Presses the target, and lets go of it in the step that follows, which the kill may cut short."""
    target = app.wait_until(wanted, lambda look: app.find(wanted, look))
    app.step(0.6)
    target = app.wait_until(wanted, lambda look: app.find(wanted, look))
    app.touch("down", (target["x"], target["y"]))
    app.ask("touch", phase="up", x=target["x"], y=target["y"], finger=0)


def candy_level(app, chance):
    """Plays the next level as candy_player does, a swap at a time, and after its end waits to be killed."""
    app.launch(CANDY)
    yield
    app.step(3.5)
    # Most of a level is played before the steps that the kill may come in, so that some end.
    quiet = chance.randrange(0, 40)
    playing = turns(app)
    for move in range(400):
        try:
            next(playing)
        except StopIteration:
            break
        # The board settles, the level may end and be saved.
        if move < quiet:
            app.step(1.2)
        else:
            yield chance.uniform(0.3, 1.5)
    while True:
        yield chance.uniform(0.2, 2)


def candy_booster(app, chance):
    """Uses up the boosters there are, then buys one, killed as it is bought."""
    app.launch(CANDY)
    yield
    app.step(3.5)
    # A level offers only some of the boosters.
    offered = {button for button, _ in BOOSTERS if app.find(button)}
    for index, (button, _) in enumerate(BOOSTERS):
        if button in offered and snapshot(app)["boosters"][index] > 0:
            app.tap(button)
            grid, _ = board_from(app.look())
            if grid:
                _, x, y = chance.choice(list(grid.values()))
                app.tap_at(x, y)
            yield 3
    amounts = snapshot(app)["boosters"]
    look = app.look()
    missing = [button for amount, (button, price) in zip(amounts, BOOSTERS)
               if app.find(button, look) and amount == 0 and app.coins() >= price]
    if missing:
        app.tap(chance.choice(missing))
        release_in_next_step(app, "BuyButton")
    while True:
        yield chance.uniform(0.02, 0.5)


def open_colouring_book(app):
    app.launch(PAINTING)
    app.wait_until("the pages", lambda look: app.find("Page1", look))


def painting_saved(app, chance):
    open_colouring_book(app)
    yield
    app.tap(f"Page{chance.randrange(1, 5)}")
    app.step(1.5)
    for _ in range(chance.randrange(1, 4)):
        app.drag((chance.randrange(400, 900), chance.randrange(150, 600)), (chance.randrange(400, 900), 360))
    app.tap("PaintingsButton")
    release_in_next_step(app, "ConfirmButton")
    while True:
        yield chance.uniform(0.02, 0.5)


def painting_deleted(app, chance):
    open_colouring_book(app)
    yield
    app.step(0.6)
    saved = []
    # The tabs show only while there are saved paintings.
    if app.find("SavedTab/Normal"):
        app.tap("SavedTab/Normal")
        app.step(1)
        saved = [target["name"] for target in app.look()["targets"] if target["name"].endswith("/DeleteButton")]
    if saved:
        name = chance.choice(saved)
        index = int(re.search(r"/Saved(\d+)/", name)[1])
        deleting.add(list(snapshot(app)["paintings"])[index])
        app.tap(name)
        release_in_next_step(app, "Apagar")
    while True:
        yield chance.uniform(0.02, 0.5)


def kill_during_step(app, seconds, delay):
    """Asks for a step, and kills the app `delay` real seconds later; answers whether the step was still going on."""
    print(json.dumps({"do": "step", "seconds": seconds}), file=app.process.stdin, flush=True)
    time.sleep(delay)
    answered, _, _ = select.select([app.process.stdout], [], [], 0)
    app.kill()
    return not answered


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default=ROOT / "build")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--trials", nargs="*", default=[], help="only these trials, by name, in turn")
    options = parser.parse_args()
    chance = random.Random(options.seed)
    trials = [slime_run, gift, favourite, download, snake_game, racer_purchase, lava_race, candy_level, candy_booster,
              painting_saved, painting_deleted, outfit_bought, seal_found, pizza_delivered]
    if options.trials:
        trials = [trial for trial in trials if trial.__name__ in options.trials]
        if not trials:
            parser.error("no such trial")
    outfits = json.loads((Path(options.build) / "content" / "resources" / "World" / "Outfits.json").read_text())
    OUTFIT_PRICES.update({each["id"]: each["price"] for each in outfits["outfits"] if each["method"] == "coins"})

    midway = 0
    # Enough for a few racers and many boosters, which the slime runs add to.
    with App(options.build, SELECT, store=returning_child(coins=3 * RACER_PRICE + 5000)) as app:
        before = snapshot(app)
        for kill in range(options.kills):
            trial = trials[kill % len(trials)]
            try:
                steps = trial(app, chance)
                # Launches again, and checks before anything new is saved.
                next(steps)
                before = check(app, before)
                deleting.clear()
                delivering.clear()
                for _ in range(chance.randrange(0, 6)):
                    app.step(next(steps))
                # Whatever the trial does before the last step is done, and saved, before it is killed.
                seconds = next(steps)
                before = snapshot(app)
                midway += kill_during_step(app, seconds, chance.uniform(0, 0.03))
            except Failure as failure:
                print(f"kill {kill} in {trial.__name__} FAILED: {failure}", flush=True)
                return 1
            print(f"kill {kill} in {trial.__name__}: {before['coins']:g} coins, {len(before['keys'])} items, "
                  f"{len(before['favourites'])} favourites, {len(before['packages'])} packages, "
                  f"{len(before['racers'])} racers, {len(before['bestTimes'])} best times, a snake record of "
                  f"{before['snakeRecord']}, candy level {before['nextLevel']}, boosters {before['boosters']}, "
                  f"{len(before['paintings'])} paintings, {len(before['seals'])} seals, "
                  f"{before['deliveries']} deliveries",
                  flush=True)
        app.launch(SELECT)
        check(app, before)
    print(f"{options.kills} kills, {midway} of them during a step, and nothing lost")
    return 0


if __name__ == "__main__":
    sys.exit(main())
