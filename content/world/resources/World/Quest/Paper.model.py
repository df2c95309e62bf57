# Litter: a paper.
from errands import litter

litter(2)
