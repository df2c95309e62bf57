# A seal to find.
from errands import seal

seal()
