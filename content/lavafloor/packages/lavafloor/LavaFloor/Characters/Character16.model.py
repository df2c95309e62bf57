# Racer number 16 of the volcano island.
from crew import build

build(16)
