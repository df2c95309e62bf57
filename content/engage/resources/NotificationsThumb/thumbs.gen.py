"""The pictures that a card can name without a download."""

from art import GREEN, ORANGE, PINK, RED, SKY, TEAL, VIOLET, YELLOW
from kelvaro import emit
from news_art import of_character, of_things

emit("news_call.svg", of_character(YELLOW, "azul", "telephone-receiver"))
emit("news_avatar.svg", of_character(PINK, "zia", "artist-palette"))
emit("news_slime.svg", of_character(SKY, "verde", "bubbles"))
emit("news_toy.svg", of_character(RED, "vermelho", "teddy-bear"))
emit("news_memory.svg", of_things(TEAL, "joker", "cat-face"))
emit("news_painting.svg", of_things(ORANGE, "artist-palette", "paintbrush"))
emit("news_puzzle.svg", of_things(SKY, "puzzle-piece", "castle"))
emit("news_pyramid.svg", of_things(YELLOW, "desert", "gem-stone"))
emit("news_coins.svg", of_things(VIOLET, "money-bag", "sparkles"))
emit("news_gift.svg", of_things(TEAL, "wrapped-gift", "balloon"))
emit("news_camp.svg", of_things(GREEN, "camping", "wrapped-gift"))
emit("news_movie.svg", of_things(ORANGE, "popcorn", "clapper-board"))
emit("news_shop.svg", of_things(PINK, "shopping-bags", "crown"))
