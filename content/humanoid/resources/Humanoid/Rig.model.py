# The shared skeleton and every clip of the library, with no mesh: figures take their clips from here.
from clips import add_all

add_all()
