# The test avatar's head, on the shared skeleton.
from avatar import head

head()
