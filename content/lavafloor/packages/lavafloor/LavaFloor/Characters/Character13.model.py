# Racer number 13 of the volcano island.
from crew import build

build(13)
