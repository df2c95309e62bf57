# Litter: a bottle.
from errands import litter

litter(1)
