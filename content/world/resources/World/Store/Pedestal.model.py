# A mannequin's pedestal.
from store import pedestal

pedestal()
