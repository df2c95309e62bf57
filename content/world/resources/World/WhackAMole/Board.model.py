# Board of the whack-a-mole garden.
from whack import board

board()
