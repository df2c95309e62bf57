"""The faces of the speakers in the balloon."""

from art import svg
from cast import placed
from kelvaro import emit

FACES = {
    "QuenloAmazed": ("quenlo", "wave", "wow"),
    "QuenloSmart": ("quenlo", "stand", "smile"),
    "QuenloAngry": ("quenlo", "cheer", "wow"),
    "QuenloDelight": ("quenlo", "cheer", "joy"),
    "QuenloHappy": ("quenlo", "wave", "smile"),
    "QuenloLaugh": ("quenlo", "cheer", "laugh"),
    "ZiaAmazed": ("zia", "wave", "wow"),
    "ZiaHappy": ("zia", "cheer", "joy"),
}
for name, (who, pose, mood) in FACES.items():
    emit(f"{name}.svg", svg(420, 460, placed(who, 210, 450, 440, pose, mood)))
