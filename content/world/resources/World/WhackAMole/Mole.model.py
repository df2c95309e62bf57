# Mole of the whack-a-mole garden.
from whack import mole

mole()
