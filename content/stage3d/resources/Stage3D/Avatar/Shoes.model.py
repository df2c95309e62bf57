# The test avatar's shoes, on the shared skeleton.
from avatar import shoes

shoes()
