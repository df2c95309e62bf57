# A spray can of hair colour.
from barber import spray_can

spray_can()
