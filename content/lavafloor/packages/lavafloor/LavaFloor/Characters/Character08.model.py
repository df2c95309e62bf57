# Racer number 8 of the volcano island.
from crew import build

build(8)
