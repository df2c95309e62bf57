"""The pictures that the sample feed's cards download."""

from art import ORANGE, SKY, TEAL, YELLOW
from kelvaro import emit
from news_art import of_character, of_things

emit("marathon.svg", of_character(ORANGE, "rosa", "television"))
emit("dorvessa.svg", of_character(TEAL, "dorvessa", "magic-wand"))
emit("summer.svg", of_things(SKY, "beach-with-umbrella", "wrapped-gift"))
emit("sports.svg", of_things(YELLOW, "soccer-ball", "wrapped-gift"))
