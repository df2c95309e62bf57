# Racer number 17 of the volcano island.
from crew import build

build(17)
