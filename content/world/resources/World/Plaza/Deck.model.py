# The raised deck that the ladder climbs to.
from errands import deck

deck()
