# Racer number 4 of the volcano island.
from crew import build

build(4)
