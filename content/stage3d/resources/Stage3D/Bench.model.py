# A bench for two; the seat's top is at 0.8.
from props import bench

bench()
