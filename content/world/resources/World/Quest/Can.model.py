# Litter: a can.
from errands import litter

litter(0)
