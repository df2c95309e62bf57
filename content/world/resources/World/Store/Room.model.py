# The clothing store.
from store import room

room()
