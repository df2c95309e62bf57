# The round plaza floor: paving, a pink ring and stepping tiles on a lawn. Its top is at z = 0.
from props import floor

floor()
