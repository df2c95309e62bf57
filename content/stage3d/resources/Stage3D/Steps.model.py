# Four steps of 0.5 climbing along +x, with a handrail on each side.
from props import steps

steps()
