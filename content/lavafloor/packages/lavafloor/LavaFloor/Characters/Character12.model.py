# Racer number 12 of the volcano island.
from crew import build

build(12)
