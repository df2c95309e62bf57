# SkinZone in the plaza.
from plaza_corners import skin_pad

skin_pad()
