# A ramp rising along +x to 3 units.
from props import ramp

ramp()
