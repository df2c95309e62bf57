# The test avatar's hair, on the shared skeleton.
from avatar import hair

hair()
