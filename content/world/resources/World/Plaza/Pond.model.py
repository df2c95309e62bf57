# The plaza's pond.
from errands import pond

pond()
