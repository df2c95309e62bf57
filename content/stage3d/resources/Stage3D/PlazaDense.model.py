# The whole plaza in one model, for the benchmark: about 200,000 triangles.
from props import plaza_scene

plaza_scene(count_trees=28, flowers=200, benches=8)
