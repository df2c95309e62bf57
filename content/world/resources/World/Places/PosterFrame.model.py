# The world's poster frame.
from places import poster_frame

poster_frame()
