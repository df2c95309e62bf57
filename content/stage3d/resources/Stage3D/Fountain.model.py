# A fountain for the middle of the plaza.
from props import fountain

fountain()
