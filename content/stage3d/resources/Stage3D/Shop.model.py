# The clothes shop.
from props import shop

shop()
