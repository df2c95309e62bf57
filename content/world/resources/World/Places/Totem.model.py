# The world's totem.
from places import totem

totem()
