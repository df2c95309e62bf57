# The test avatar's hands, on the shared skeleton.
from avatar import hands

hands()
