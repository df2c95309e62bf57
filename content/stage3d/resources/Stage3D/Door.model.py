# The trigger door; the piece "Panel" swings on its hinge.
from props import door

door()
