# A white cloud for the sky, lying along x.
from props import cloud

cloud()
