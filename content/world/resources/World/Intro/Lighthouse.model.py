# The lighthouse; its lamp and beams come on with the repair.
from errands import lighthouse

lighthouse()
