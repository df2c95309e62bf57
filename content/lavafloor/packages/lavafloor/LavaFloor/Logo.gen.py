# The island's title for its opening scene: the words in fire colours with a dark outline, over the volcano.
from art import svg, text, gradient
from kelvaro import emit

body = [text("O Chão é Lava!", 700, 200, 190, fill=gradient("#FFE27A", "#FF7A1F"), outline="#7A1F1F", weight=700)]
emit("Logo.svg", svg(1400, 400, *body))
