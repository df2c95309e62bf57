# The world's balloon.
from places import balloon

balloon()
