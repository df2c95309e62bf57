from art import GREEN, SKY, VIOLET, glossy, svg
from kelvaro import emit

emit("Button.svg", svg(720, 244, glossy(0, 0, 720, 220, GREEN)))
emit("Row.svg", svg(640, 184, glossy(0, 0, 640, 160, SKY)))
emit("Frame.svg", svg(720, 1100, '<rect width="720" height="1100" rx="90" fill="#fff"/>'))
emit("Sky.svg", svg(64, 64, f'<rect width="64" height="64" fill="{VIOLET}"/>'))
emit("props.icons", "Star = star\n")
emit("chime.sfx", "success\n")
emit("Film.story", {"seconds": 3, "layers": [
    {"picture": "emoji:owl", "size": 400, "x": 200, "keys": [{"at": 3, "x": 1080}]}]})
