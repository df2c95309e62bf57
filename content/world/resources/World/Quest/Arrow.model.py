# The arrow over the avatar that points the way.
from errands import arrow

arrow()
