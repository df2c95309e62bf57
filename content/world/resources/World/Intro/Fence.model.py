# A low fence.
from errands import fence

fence(16.0)
