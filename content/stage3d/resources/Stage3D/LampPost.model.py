# A lamp post with a glowing bulb.
from props import lamp

lamp()
