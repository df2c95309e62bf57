# The pizza box on the avatar's back.
from errands import pizza_box

pizza_box()
