# Boom of the whack-a-mole garden.
from whack import boom

boom()
