"""Named colours, and the arithmetic that shades and tints them."""
import re

# A tint multiplies, so whatever takes one is drawn in these greys.
TINT = "#F4F4F4"
TINT_MID = "#D0D0D0"
TINT_DARK = "#A4A4A4"
TINT_DEEP = "#747474"

WHITE = "#FFFFFF"
SNOW = "#FAFAFF"
CREAM = "#FFF1D2"
INK = "#2A1A2E"
CHARCOAL = "#454058"
RED = "#EE3F57"
ORANGE = "#FF961F"
YELLOW = "#FFD83B"
GOLD = "#FFC52E"
LIME = "#9BDB3C"
GREEN = "#2FAE3C"
TEAL = "#25CDBE"
ICE = "#BDEBFF"
SKY = "#2494F2"
DENIM = "#4577C9"
VIOLET = "#7440E8"
LILAC = "#BD94F7"
PINK = "#FF78BC"
ROSE = "#FFC0D9"
STRAW = "#F5D488"
BROWN = "#96592F"
RAINBOW = (RED, ORANGE, YELLOW, LIME, SKY, VIOLET)

BLUSH = "#FF5F6D"
SKIN_SHADOW = "#4A1608"
SHADOW = "#24104A"


def _channels(colour):
    return bytes.fromhex(colour.lstrip("#"))


def _colour(channels):
    return "#" + bytes(round(c) for c in channels).hex().upper()


def lighter(colour, amount):
    return _colour(c + (255 - c) * amount for c in _channels(colour))


def darker(colour, amount):
    """Green falls fastest, which keeps shadows warm and rich instead of grey."""
    return _colour(c * (1 - amount * rate) for c, rate in zip(_channels(colour), (0.88, 1.08, 0.96)))


def tinted(art, tint):
    """The art as the app shows it under a tint. Masks use colour words, so they stay as they are."""

    def multiply(match):
        return _colour(a * b / 255 for a, b in zip(_channels(match[0]), _channels(tint)))[1:]

    return re.sub(r"(?<=[#_])[0-9A-F]{6}(?![0-9A-Za-z])", multiply, art)
