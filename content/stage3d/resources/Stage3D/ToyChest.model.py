# The toy chest that a child taps; the piece "Lid" opens about its back edge.
from props import chest

chest()
