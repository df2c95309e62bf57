# The test avatar's legs, on the shared skeleton.
from avatar import legs

legs()
