# Racer number 7 of the volcano island.
from crew import build

build(7)
