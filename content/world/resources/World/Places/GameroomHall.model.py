# The world's gameroom hall.
from places import gameroom_hall

gameroom_hall()
