# Pow of the whack-a-mole garden.
from whack import pow_star

pow_star()
