# The cinema.
from props import cinema

cinema()
