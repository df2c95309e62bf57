# A soda machine, empty and working.
from errands import soda_machine

soda_machine()
