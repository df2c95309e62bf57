# Racer number 6 of the volcano island.
from crew import build

build(6)
