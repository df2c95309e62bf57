# The pizza maker's stall.
from errands import pizza_stand

pizza_stand()
