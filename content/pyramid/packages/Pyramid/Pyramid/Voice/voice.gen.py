"""One narration for each clip that a line names, read from the lines' table."""

import json
from pathlib import Path

from kelvaro import emit

HOST = "@voice=m3 speed=150 pitch=45"
CO_HOST = "@voice=f3 speed=150 pitch=65"

spoken = {}
for line in json.loads(Path("../Speech.json").read_text()):
    if line["clip"] >= 0 and line["clip"] not in spoken:
        spoken[line["clip"]] = (CO_HOST if line["face"].startswith("zia") else HOST, line["text"])
for clip, (voice, words) in sorted(spoken.items()):
    emit(f"Clip{clip:02}.say", f"{voice}\n{words}\n")
