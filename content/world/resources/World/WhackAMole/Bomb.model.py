# Bomb of the whack-a-mole garden.
from whack import bomb

bomb()
