"""The world's clothing catalogue, made in the parts folder so that the outfits can check their items against it."""

from catalogue_items import catalogue
from kelvaro import emit

emit("Catalogue.json", catalogue)
