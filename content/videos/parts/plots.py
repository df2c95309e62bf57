"""Turns a show into a storyboard: the title, three spoken lines acted out by one of a few plots, and a celebration."""

from art import YELLOW
from scenery import HEIGHT, WIDTH

EPISODE_SECONDS, FILM_SECONDS, TRAILER_SECONDS = 15, 20, 10
# When each line is spoken. The third is the happy ending.
OPENING, MIDDLE, ENDING = LINE_TIMES = 3.2, 6.2, 10.4
CENTRE = WIDTH / 2
GROUND = 620
ACTOR_HEIGHT = 400
SPOTS = (450, 640, 830)
VOICE = "@speed=175\n"
TUNES = {"song": "dance", "journey": "journey", "seek": "tiptoe"}
RIDER_LEVELS = {"bus": 270, "locomotive": 300, "flying-saucer": 300, "racing-car": 420}
LULLABY_PLACE = "night"


def _art(name, **layer):
    return {"picture": f"art:videos/parts/{name}", **layer}


def _popping(start, layer, *keys, until=None):
    """A layer that springs up at `start`, and shrinks away just before `until`."""
    keys = [{"at": start + 0.45, "zoom": 1, "ease": "back"}, *keys]
    if until:
        keys += [{"at": until - 0.3, "zoom": 1}, {"at": until, "zoom": 0, "ease": "in"}]
    return {**layer, "from": start, "zoom": 0, "keys": keys}


def _thing(name, x, y, size, **layer):
    return {"picture": f"emoji:{name}", "x": x, "y": y, "size": size, **layer}


def _effect(name, at):
    return {"clip": f"videos/parts/{name}", "at": at, "gain": 0.45}


def _actors(show, dancing=False):
    """The two hop in from the sides, take turns to greet, and cheer at the end."""
    layers = []
    for index, name in enumerate(show.cast):
        side = index * 2 - 1
        x = CENTRE + side * 450
        body = {
            "x": x,
            "y": GROUND - ACTOR_HEIGHT / 2,
            "size": ACTOR_HEIGHT * 0.8,
            "flip": bool(index),
            "phase": index / 4,
        }
        entrance = {"x": x + side * 400, "keys": [{"at": 1.6, "x": x, "ease": "out"}]}
        idle = {"hop": 26, "sway": 9} if dancing else {"sway": 2, "pulse": 0.012, "period": 1.8}
        first, second = ("greet", "listen")[::-side] if not dancing else ("cheer", "greet")[::side]
        layers += [
            _art("shadow", y=GROUND - 6, **entrance),
            _art(f"cast/{name}_greet", **body | entrance, hop=24, sway=4, until=OPENING),
            _art(f"cast/{name}_{first}", **body | idle | {"from": OPENING}, until=MIDDLE),
            _art(f"cast/{name}_{second}", **body | idle | {"from": MIDDLE}, until=ENDING),
            _art(f"cast/{name}_cheer", **body | {"from": ENDING}, hop=44, sway=5),
        ]
    return layers


def _star_turn(show, x=CENTRE, y=380):
    return _popping(
        ENDING, _thing(show.star, x, y, 340, bob=12, sway=5, period=1.6), {"at": ENDING + 1, "x": CENTRE, "y": 380}
    )


def meet(show):
    """Three things come as they are named, and then the star."""
    times = [MIDDLE + n * 0.8 for n in range(3)]
    question = _popping(OPENING, _thing("red-question-mark", CENTRE, 360, 220, sway=10), until=MIDDLE)
    props = [
        _popping(
            at,
            _thing(name, x, 460, 190, hop=18, phase=n / 3, period=1.4),
            {"at": ENDING - 0.4, "y": 460},
            {"at": ENDING + 0.2, "y": 120},
        )
        for n, (name, x, at) in enumerate(zip(show.props, SPOTS, times))
    ]
    return [*_actors(show), question, *props, _star_turn(show)], times


def count(show):
    """Five of the star, each under its number."""
    times = [MIDDLE + n * 0.6 for n in range(5)]
    layers = [_popping(OPENING, _thing(name, x, 380, 160, sway=8), until=MIDDLE) for name, x in zip(show.props, SPOTS)]
    for n, at in enumerate(times):
        x, y = CENTRE + (n - 2) * 135, (480, 270)[n % 2]
        layers.append(_popping(at, _thing(show.star, x, y, 170, hop=16, phase=n / 5, period=1.2)))
        layers.append(_popping(at, {"text": str(n + 1), "x": x, "y": y - 135, "size": 84, "colour": YELLOW}))
    return [*_actors(show), *layers], times


def seek(show):
    """Two hiding places are lifted in vain; the star is behind the third."""
    times = [MIDDLE, MIDDLE + 1.7, ENDING - 0.3]
    layers = []
    for n, (name, x, at) in enumerate(zip(show.props, SPOTS, times)):
        shake = [
            {"at": at - 0.9, "sway": 0},
            {"at": at - 0.5, "sway": 9},
            {"at": at, "sway": 0, "y": 500},
            {"at": at + 0.5, "y": 250},
        ]
        back = [{"at": at + 1.1, "y": 250}, {"at": at + 1.5, "y": 500, "ease": "in"}] if n < 2 else []
        layers.append(
            _popping(OPENING - 0.6 + n * 0.2, _thing(name, x, 500, 200, period=0.3), *shake, *back, until=ENDING + 0.6)
        )
        if n < 2:
            layers.insert(0, _popping(at + 0.1, _thing("red-question-mark", x, 510, 110), until=at + 1.4))
    return [*_actors(show), _star_turn(show, SPOTS[-1], 500), *layers], times


def recipe(show):
    """Three things drop into a bowl, and the star comes out."""
    times = [MIDDLE + 0.6 + n * 0.9 for n in range(3)]
    layers = []
    for n, (name, x, at) in enumerate(zip(show.props, SPOTS, times)):
        drop = [
            {"at": at - 0.6, "x": x, "y": 220, "turn": 0},
            {"at": at + 0.1, "x": CENTRE, "y": 470, "turn": 200, "ease": "in"},
        ]
        layers.append(
            _popping(
                OPENING + n * 0.3, _thing(name, x, 220, 160, bob=8, phase=n / 3, period=1.5), *drop, until=at + 0.3
            )
        )
    stirring = [{"at": times[-1], "sway": 0}, {"at": ENDING - 0.3, "sway": 12}]
    bowl = _popping(
        OPENING - 0.6, _thing("bowl-with-spoon", CENTRE, 490, 290, period=0.35), *stirring, until=ENDING + 0.3
    )
    return [*_actors(show), *layers, bowl, _star_turn(show, y=470)], times


def journey(show):
    """The two ride on the star while the other things drift by."""
    layers = []
    for n in range(7):
        start = 2.4 + n * 1.5
        passing = _thing(
            show.props[n % 3], WIDTH + 120, (130, 250, 180)[n % 3], 170, bob=16, sway=6, period=1.7, phase=n / 3
        )
        layers.append(
            {**passing, "from": start, "until": start + 4.5, "keys": [{"at": start + 4.5, "x": -120, "ease": "linear"}]}
        )

    def riding(offset):
        stops = ((2.6, 460), (MIDDLE + 1, 800), (ENDING, CENTRE))
        return {"x": offset - 400, "bob": 10, "period": 1.3, "keys": [{"at": at, "x": x + offset} for at, x in stops]}

    # A locomotive has no room for two, so it pulls them in a wagon.
    seats, front = (-170, 170) if show.star == "locomotive" else (0, 0)
    for name, offset in zip(show.cast, (-85, 75)):
        rider = {"y": RIDER_LEVELS.get(show.star, 345), "size": 240, "sway": 4, **riding(seats + offset)}
        layers += [
            _art(f"cast/{name}_greet", **rider, until=ENDING),
            _art(f"cast/{name}_cheer", **rider | {"from": ENDING}),
        ]
    if seats != front:
        layers.append({"picture": "emoji:railway-car", "size": 360, "y": 460, **riding(seats)})
    # Road vehicles are drawn facing left; the rocket, up and to the right.
    stance = {"turn": 45, "y": 480} if show.star == "rocket" else {"flip": True, "y": 450}
    return [*layers, {"picture": f"emoji:{show.star}", "size": 380, **stance, **riding(front)}], []


def song(show):
    """Everyone dances, and notes rise."""
    notes = []
    for n in range(12):
        start = 2.5 + n
        note = _thing(("musical-note", "musical-notes")[n % 2], 330 + n * 233 % 640, 480, 80, sway=14)
        notes.append(_popping(start, note, {"at": start + 3, "y": 60, "ease": "linear"}, until=start + 3))
    band = [
        _popping(at, _thing(name, x, y, 150, sway=16, pulse=0.06, phase=n / 2))
        for n, (name, x, y, at) in enumerate(zip(show.props, (410, 870, 640), (230, 230, 130), LINE_TIMES))
    ]
    star = _popping(OPENING - 0.6, _thing(show.star, CENTRE, 460, 290, hop=36, sway=10))
    return [*notes, *_actors(show, dancing=True), *band, star], list(LINE_TIMES[:2])


PLOTS = {plot.__name__: plot for plot in (meet, count, seek, recipe, journey, song)}


def _title(words, until):
    size = min(96, 2150 // len(words))
    return _popping(0.2, {"text": words, "y": 130, "size": size, "colour": YELLOW}, until=until)


def _confetti():
    for n in range(10):
        start = ENDING + n * 0.22
        fall = {"at": start + 2.6, "y": HEIGHT + 40, "turn": 200, "ease": "linear"}
        yield _thing(
            ("star", "sparkles", "red-heart")[n % 3], 80 + n * 487 % 1150, -40, 60, keys=[fall], until=fall["at"]
        ) | {"from": start}


def storyboard(show, seconds=EPISODE_SECONDS, closing=None):
    """`closing` is a card that takes over from the story for the last seconds."""
    action, pops = PLOTS[show.plot](show)
    last = seconds - 3.4 if closing else seconds
    spoken = [
        (words, at, min(until, last))
        for words, at, until in zip(show.lines, LINE_TIMES, (MIDDLE, ENDING, EPISODE_SECONDS))
        if at + 2 < last
    ]
    layers = [_art(f"places/{show.place}"), *action, *_confetti(), _title(show.title, OPENING - 0.2)]
    layers.append(_art("caption", y=668, until=spoken[-1][2]) | {"from": OPENING})
    layers += [{"text": words, "y": 666, "size": 50, "from": at, "until": until} for words, at, until in spoken]

    tune = "lullaby" if show.place == LULLABY_PLACE else TUNES.get(show.plot, "sunny")
    sounds = [{"clip": f"videos/parts/{tune}", "loop": True, "gain": 0.9 if show.plot == "song" else 0.6}]
    sounds += [{"say": VOICE + show.title.replace("&", "e"), "at": 0.2}] + [
        {"say": VOICE + words, "at": at} for words, at, _ in spoken
    ]
    sounds += [_effect(name, at) for name, at in [*(("pop", at) for at in pops), ("tada", ENDING)] if at < last]
    if closing:
        poster = f"art:videos/packages/movies/Movies/{show.id}_horizontal"
        layers.append({"picture": poster, "opacity": 0, "from": last, "keys": [{"at": last + 0.6, "opacity": 1}]})
        layers.append(_popping(last + 0.5, {"text": closing, "x": 960, "y": 650, "size": 64}))
        sounds.append({"say": VOICE + closing, "at": last + 0.6})
    return {"seconds": seconds, "layers": layers, "sounds": sounds}
