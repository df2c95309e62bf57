# The whole plaza in one model, for the benchmark: about 200,000 triangles.
from props import plaza_scene
from shapes import detail

detail(0.8)
plaza_scene(count_trees=16, flowers=120, benches=8)
