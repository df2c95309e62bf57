# Racer number 14 of the volcano island.
from crew import build

build(14)
