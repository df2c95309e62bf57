"""The pictures of the screens that have no videos to show."""

from art import WHITE, RED, circle, emoji, line, shadow, svg
from cast import placed
from kelvaro import emit


def scene(name, pose, mood, *props):
    return svg(640, 520, shadow(240, 496, 170, 22), placed(name, 240, 500, 490, pose, mood), *props)


cross = circle(570, 150, 46, RED, stroke=WHITE, stroke_width=8) + line("M552 132L588 168M588 132L552 168", WHITE, 12)
emit("Offline.svg", scene("azul", "stand", "wow", emoji("satellite-antenna", 510, 370, 250, flip=True), cross))
emit("Search.svg", scene("quenlo", "wave", "smile", emoji("magnifying-glass-tilted-right", 460, 210, 240)))
emit("Nothing.svg", scene("dorvessa", "stand", "wow", emoji("magnifying-glass-tilted-right", 490, 370, 220), emoji("red-question-mark", 520, 150, 150, 12)))
emit("NoFavorites.svg", scene("zia", "wave", "laugh", emoji("sparkling-heart", 490, 200, 230, 10)))
