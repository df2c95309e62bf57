# Racer number 18 of the volcano island.
from crew import build

build(18)
