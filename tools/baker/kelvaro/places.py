"""Where things are, in the repository and in the user's cache."""

import hashlib
import os
from pathlib import Path

BAKER = Path(__file__).resolve().parent.parent
REPOSITORY = BAKER.parent.parent
CONTENT = REPOSITORY / "content"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "kelvaro"

# Every checkout with the same lock file shares one installation; tools/setup/install computes the same name.
NPM_VERSION = hashlib.sha256((REPOSITORY / "package-lock.json").read_bytes()).hexdigest()[:16]
NPM_MODULES = CACHE / "npm" / NPM_VERSION / "node_modules"


def files_under(folder):
    """Every file below a folder, hidden ones and Python's caches aside, in a fixed order."""
    for parent, folders, names in os.walk(folder):
        folders[:] = sorted(name for name in folders if not name.startswith((".", "__pycache__")))
        for name in sorted(names):
            if not name.startswith(".") and not name.endswith("~"):
                yield os.path.join(parent, name)
