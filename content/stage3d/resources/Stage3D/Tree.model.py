# A lollipop tree.
from props import tree

tree()
