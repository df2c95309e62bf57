# The world's arcade.
from places import arcade

arcade()
