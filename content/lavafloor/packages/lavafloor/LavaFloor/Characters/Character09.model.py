# Racer number 9 of the volcano island.
from crew import build

build(9)
