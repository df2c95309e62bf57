# The lawn round the whack-a-mole board.
from whack import garden

garden()
