# The world's seat row.
from places import seat_row

seat_row()
