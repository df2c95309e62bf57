"""Finds the sources: files, what generators emit, and the lines of icon lists."""

import json
import os
import posixpath
import re
import sys
from dataclasses import dataclass
from pathlib import Path

from . import places
from .cache import BakeError, cached, code_version, digest, for_each, run

DEFAULT_ICON_SIZE = 192
ICON_LINE = re.compile(r"([^=]+?)\s*=\s*([a-z0-9-]+)(?:\s+(\d+))?")


@dataclass(frozen=True)
class Source:
    """A text to bake. `path` is below the content folder; `origin` is the file to blame."""

    path: str
    text: str
    origin: str

    @property
    def kind(self):
        return posixpath.splitext(self.path)[1]

    def beside(self, name, text):
        return Source(posixpath.normpath(posixpath.join(posixpath.dirname(self.path), name)), text, self.origin)

    def __str__(self):
        origin = os.path.relpath(self.origin)
        return origin if self.origin.endswith(self.path) else f"{origin} ({posixpath.basename(self.path)})"


def meaningful_lines(text):
    """The lines of a text that are neither blank nor a `#` comment."""
    return [line for line in map(str.strip, text.splitlines()) if line and not line.startswith("#")]


class Sources:
    """Every source of one content folder, by path. The shared drawings and the fonts are always among them."""

    def __init__(self, content):
        self.content = content
        paths = {os.path.relpath(path, content): path for path in places.files_under(content)}
        own_fonts = any(path.endswith(".font") for path in paths)
        for path in places.files_under(places.CONTENT):
            name = os.path.relpath(path, places.CONTENT)
            if name.startswith("lib/") or (name.endswith(".font") and not own_fonts):
                paths.setdefault(name, path)

        names = {path: name for name, path in paths.items() if not name.endswith(".md")}
        files = for_each(lambda path: Source(names[path], Path(path).read_text("utf-8"), path), names)
        self.by_path = {}
        for group in for_each(self._expand, files):
            for source in group:
                other = self.by_path.setdefault(source.path, source)
                if other is not source:
                    raise BakeError(f"{source}: error: {source.path} also comes from {other}")

    def __iter__(self):
        return (self.by_path[path] for path in sorted(self.by_path))

    def find(self, name, *kinds):
        """The source that another one names by its path without the extension."""
        for kind in kinds:
            if name + kind in self.by_path:
                return self.by_path[name + kind]
        raise BakeError(f"there is no {name}{' or '.join(kinds)} in the content folder")

    def _expand(self, source):
        if source.path.endswith(".gen.py"):
            emitted = self._generate(source).items()
            return [item for name, text in emitted for item in self._expand(source.beside(name, text))]
        if source.kind == ".icons":
            return [_icon(source, line) for line in meaningful_lines(source.text)]
        return [] if source.kind == ".py" and not source.path.endswith(".model.py") else [source]

    def _generate(self, source):
        folder = Path(source.origin).parent
        feature = self.content / source.path.split("/")[0]
        imports = [folder, feature / "parts", self.content / "lib", places.CONTENT / "lib", self.content]

        def make_slot(_):
            """Holds the generator's last result, which stands for as long as nothing that it read changes."""

        slot = cached(
            make_slot, source.origin, str(self.content), code_version(Path(__file__).with_name("generate.py"))
        )
        try:
            last = json.loads((slot / "last.json").read_text())
            if last["version"] == _version(last["read"]):
                return last["emitted"]
        except (OSError, ValueError):
            pass
        environment = {**os.environ, "PYTHONPATH": str(places.BAKER), "PYTHONHASHSEED": "0", "PYTHONUTF8": "1"}
        command = [sys.executable, "-B", "-P", "-m", "kelvaro.generate", source.origin, *imports]
        result = json.loads(run(*command, cwd=folder, env=environment))
        ours = (str(self.content), str(places.REPOSITORY))
        result["read"] = [path for path in result["read"] if path.startswith(ours)] + [source.origin]
        result["version"] = _version(result["read"])
        (slot / "last.json").write_text(json.dumps(result))
        return result["emitted"]


def _version(paths):
    def contents(path):
        if os.path.isdir(path):
            return sorted(os.listdir(path))
        return Path(path).read_bytes() if os.path.exists(path) else None

    return digest(*map(contents, paths))


def _icon(source, line):
    match = ICON_LINE.fullmatch(line)
    if not match:
        raise BakeError(f"'{line}' should read 'Name = emoji-name [size]'")
    name, emoji, size = match.groups(DEFAULT_ICON_SIZE)
    box = f'width="{size}" height="{size}"'
    return source.beside(f"{name}.svg", f'<svg {box}><use href="emoji:{emoji}" {box}/></svg>')
