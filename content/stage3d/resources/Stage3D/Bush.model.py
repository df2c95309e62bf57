# A round bush of four puffs, about three units across.
from props import bush

bush()
