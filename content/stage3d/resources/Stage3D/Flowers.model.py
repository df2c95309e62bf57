# A patch of five flowers of different colours.
from props import flower_bed

flower_bed()
