# The game room.
from props import game_room

game_room()
