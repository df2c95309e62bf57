# The barber shop.
from barber import room

room()
