"""The pictures of the incoming call, and the film in which Veltrano Azul presents the app."""

from art import GREEN, INK, SKY, WHITE, circle, define, gradient, group, lighter, path, radial, rect, star, svg, tag
from cast import placed
from kelvaro import emit

RECEIVER = path(
    "M-52 22Q-62 20 -62 6Q-60 -26 0 -26Q60 -26 62 6Q62 20 52 22L34 24Q25 24 24 14L23 2Q0 -5 -23 2L-24 14Q-25 24 -34 24Z",
    WHITE,
)
emit("Answer.svg", svg(130, 130, group(RECEIVER, x=62, y=68, turn=225), scale=1.5))
emit("HangUp.svg", svg(130, 130, group(RECEIVER, x=65, y=66)))
emit("Ripple.svg", svg(600, 600, circle(300, 300, 286, "none", stroke=WHITE, stroke_width=16)))

portrait = tag(
    "g",
    circle(310, 310, 280, radial("#FFF6C9", "#FFC9E8")),
    *(star(x, y, 26, WHITE) for x, y in ((110, 240), (500, 190), (170, 130))),
    placed("azul", 305, 640, 640, "wave", "laugh"),
    clip_path=define("clipPath", circle(310, 310, 276, WHITE)),
)
emit("Caller.svg", svg(620, 620, circle(310, 318, 300, INK, opacity=0.3), circle(310, 310, 300, WHITE), portrait))

track = rect(0, 10, 1240, 230, INK, 115, opacity=0.35) + rect(0, 0, 1240, 230, WHITE, 115)
track += rect(16, 16, 1208, 198, gradient("#DDD2FA", "#F7F3FF"), 99)
track += circle(1120, 115, 82, lighter(GREEN, 0.8), stroke=GREEN, stroke_width=8, stroke_dasharray="20 12")
emit("Track.svg", svg(1240, 240, track))

# It lies over the film, whose corners it rounds.
bezel = rect(44, 52, 312, 312, "none", 84, stroke=INK, stroke_width=64, opacity=0.4)
bezel += rect(44, 44, 312, 312, "none", 84, stroke=WHITE, stroke_width=68)
bezel += rect(72, 72, 256, 256, "none", 56, stroke=lighter(SKY, 0.5), stroke_width=14)
emit("Bezel.svg", svg(400, 400, bezel, border=150))

# Each line of the greeting: its seconds, what is said, the caption and the pictures that go with it.
LINES = [
    (4.2, "Alô! Eu sou o Veltrano Azul. Que bom ver você!", "Olá!", ["waving-hand", "sparkling-heart", "glowing-star"]),
    (3.6, "Aqui tem muitos vídeos e filmes.", "Vídeos e filmes", ["popcorn", "clapper-board", "musical-notes"]),
    (3.6, "Tem ilhas cheias de jogos!", "Ilhas de jogos", ["video-game", "desert-island", "trophy"]),
    (3.8, "Crie o seu avatar e ganhe presentes.", "Avatar e presentes", ["t-shirt", "wrapped-gift", "crown"]),
    (3.2, "Vamos brincar? Tchau!", "Vamos brincar!", ["balloon", "party-popper", "gem-stone"]),
]
OPENING, SYLLABLE, PAUSE = 0.6, 0.16, 0.9
SPEAKER = dict(size=500, x=330, y=400, bob=8, sway=2, period=1.4)


def talking(start, seconds, pose):
    """The mouth opens and closes over the whole figure until the line's closing pause."""
    picture = f"art:engage/parts/azul_{pose}_"
    yield SPEAKER | {"picture": picture + "smile", "from": start, "until": start + seconds}
    for beat in range(0, int((seconds - PAUSE) / SYLLABLE), 2):
        at = start + beat * SYLLABLE
        yield SPEAKER | {"picture": picture + "laugh", "from": round(at, 2), "until": round(at + SYLLABLE, 2)}


def popping(layer, start, until):
    return layer | {"from": start, "until": until, "zoom": 0, "keys": [{"at": start + 0.4, "zoom": 1, "ease": "back"}]}


layers = [{"picture": "art:engage/parts/lookout"}, *talking(0, OPENING, "stand")]
sounds = [{"clip": "videos/parts/sunny", "loop": True, "gain": 0.25}]
now = OPENING
for index, (seconds, said, caption, pictures) in enumerate(LINES):
    layers += talking(now, seconds, "cheer" if index % 2 else "wave")
    layers.append(popping({"text": caption, "size": 72, "x": 900, "y": 150, "outline": INK}, now, now + seconds))
    for place, name in enumerate(pictures):
        picture = {"picture": f"emoji:{name}", "size": 250 if place == 1 else 150, "x": 690 + 210 * place, "y": 400}
        layers.append(popping(picture | {"bob": 12, "phase": place / 3}, now + 0.3 * place, now + seconds))
    sounds += [{"say": said, "at": now}, {"clip": "videos/parts/pop", "at": now, "gain": 0.4}]
    now += seconds
emit("Greeting.story", {"seconds": round(now, 1), "scale": 0.75, "layers": layers, "sounds": sounds})
