# Racer number 5 of the volcano island.
from crew import build

build(5)
