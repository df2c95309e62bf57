# The test avatar's body, on the shared skeleton.
from avatar import body

body()
