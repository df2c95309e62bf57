# The trampoline.
from errands import trampoline

trampoline()
