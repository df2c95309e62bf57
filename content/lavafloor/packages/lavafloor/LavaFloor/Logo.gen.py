# The island's title for its opening scene: the words in fire colours over a dark lump of rock.
from art import ellipse, gradient, svg, text
from kelvaro import emit

body = [ellipse(700, 200, 660, 150, "#3E2A2A", opacity=0.55),
        text("O Chão é Lava!", 700, 200, 190, fill=gradient("#FFE27A", "#FF7A1F"), outline="#7A1F1F", weight=700)]
emit("Logo.svg", svg(1400, 400, *body))
