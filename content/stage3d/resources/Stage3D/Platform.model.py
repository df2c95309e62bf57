# The moving platform; its top is at the origin.
from props import platform

platform()
