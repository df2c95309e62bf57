# Racer number 2 of the volcano island.
from crew import build

build(2)
