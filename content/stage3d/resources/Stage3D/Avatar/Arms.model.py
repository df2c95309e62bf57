# The test avatar's arms, on the shared skeleton.
from avatar import arms

arms()
