# The castle's hall.
from castle import castle_hall

castle_hall()
