# Racer number 1 of the volcano island.
from crew import build

build(1)
