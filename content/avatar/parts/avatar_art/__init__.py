"""The avatar's drawings, one module for each part of the body. Importing the package fills `figure.DRAWINGS`."""
from . import accessories, face, hair, hats, legwear, outfits, skin, tops
