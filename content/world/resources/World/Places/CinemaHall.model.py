# The world's cinema hall.
from places import cinema_hall

cinema_hall()
