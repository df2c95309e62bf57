# The ladder up to the deck.
from errands import ladder

ladder()
