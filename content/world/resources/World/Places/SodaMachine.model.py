# The world's soda machine.
from places import soda_machine

soda_machine()
