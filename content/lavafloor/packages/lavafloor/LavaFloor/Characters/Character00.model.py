# Racer number 0 of the volcano island.
from crew import build

build(0)
