# Racer number 10 of the volcano island.
from crew import build

build(10)
