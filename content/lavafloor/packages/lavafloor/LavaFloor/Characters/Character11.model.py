# Racer number 11 of the volcano island.
from crew import build

build(11)
