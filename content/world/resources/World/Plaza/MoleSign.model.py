# MoleSign in the plaza.
from plaza_corners import mole_sign

mole_sign()
