# BarberPole in the plaza.
from plaza_corners import barber_pole

barber_pole()
