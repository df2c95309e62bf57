# Racer number 15 of the volcano island.
from crew import build

build(15)
