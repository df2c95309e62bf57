# The test avatar's face, on the shared skeleton.
from avatar import face

face()
