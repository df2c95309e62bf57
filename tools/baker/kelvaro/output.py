"""The folder that a bake writes."""

import fcntl
import hashlib
import json
import os
import shutil

from . import places


def _stamp(path):
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


class Output:
    """Knows what the last bake saw and wrote, so that the next one touches only what differs.

    Use it in a `with` block: two bakes into one folder take turns.
    """

    def __init__(self, folder, watched):
        self.folder = folder
        self.watched = sorted(watched)
        self.state_path = folder / ".state.json"

    def __enter__(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        self.lock = open(self.folder / ".lock", "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        try:
            self.state = json.loads(self.state_path.read_text())
        except (OSError, ValueError):
            self.state = {"inputs": None, "files": {}}
        stamps = [(path, _stamp(path)) for folder in self.watched for path in places.files_under(folder)]
        self.inputs = hashlib.sha256(repr((places.NPM_VERSION, stamps)).encode()).hexdigest()
        return self

    def __exit__(self, *error):
        self.lock.close()

    def is_current(self):
        return self.inputs == self.state["inputs"] and all(
            _stamp(f"{self.folder}/{name}") == stamp for name, (_, stamp) in self.state["files"].items()
        )

    def replace_with(self, files):
        """Makes the folder hold `files` (name: bytes, or a path in the cache). Returns how many files changed.

        Only files that an earlier bake wrote are ever removed.
        """
        stale = self.state["files"].keys() - files.keys()
        for name in stale:
            self._remove(self.folder / name)
        changed = len(stale)
        written = {}
        for name, data in files.items():
            target = self.folder / name
            identity = hashlib.sha256(data).hexdigest() if isinstance(data, bytes) else str(data)
            if self.state["files"].get(name) != [identity, _stamp(target)]:
                self._write(target, data)
                changed += 1
            written[name] = [identity, _stamp(target)]
        self._write(self.state_path, json.dumps({"inputs": self.inputs, "files": written}).encode())
        return changed

    def _write(self, target, data):
        # A running app never sees half a file.
        scratch = self.folder / ".writing"
        if isinstance(data, bytes):
            scratch.write_bytes(data)
        else:
            shutil.copyfile(data, scratch)
        target.parent.mkdir(parents=True, exist_ok=True)
        scratch.replace(target)

    def _remove(self, target):
        target.unlink(missing_ok=True)
        folder = target.parent
        while folder != self.folder and folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()
            folder = folder.parent
