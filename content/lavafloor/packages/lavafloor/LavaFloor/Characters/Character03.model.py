# Racer number 3 of the volcano island.
from crew import build

build(3)
