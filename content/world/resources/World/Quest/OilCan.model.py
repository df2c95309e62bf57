# The trampoline's oil can.
from errands import oil_can

oil_can()
