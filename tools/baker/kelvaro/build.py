"""Sends each source to its baker and gathers the results into resources, packages and the server's folder."""

import hashlib
import json
import posixpath
import zipfile
from collections import defaultdict
from dataclasses import dataclass, field

from . import atlas, model, sound, vendor
from .cache import BakeError, cached, for_each
from .sources import Source, Sources, meaningful_lines
from .story import Story
from .svg import Drawing

RESOURCES, SERVER = "resources", "server"
ZIP_LEVEL = 4


@dataclass
class Asset:
    """A source with a place in the output. `bundle` is resources, server or packages/<label>."""

    source: Source
    bundle: str
    key: str
    files: dict = field(default_factory=dict)
    entry: dict = None
    sprite: atlas.Sprite = None

    def __str__(self):
        return str(self.source)

    def store(self, kind, extension, data, **details):
        self.files[self.key + extension] = data
        self.entry = {"type": kind, "file": self.key + extension, **details}


@dataclass
class Folder:
    """The sprites that share pages."""

    bundle: str
    path: str
    sprites: dict

    def __str__(self):
        return f"{self.bundle}/{self.path}"


def bake(content):
    """Returns every output file by name, as bytes or as a path in the cache."""
    sources = Sources(content)
    assets = [asset for asset in map(_place, sources) if asset]
    _check_keys(assets)
    for_each(lambda asset: _bake_asset(asset, sources), assets)

    manifests, bundles, sprites = defaultdict(dict), defaultdict(dict), defaultdict(dict)
    for asset in assets:
        bundles[asset.bundle].update(asset.files)
        if asset.sprite:
            sprites[asset.bundle, posixpath.dirname(asset.key)][asset.key] = asset.sprite
        else:
            manifests[asset.bundle][asset.key] = asset.entry
    folders = [Folder(bundle, path, members) for (bundle, path), members in sprites.items()]
    for folder, (entries, pages) in zip(folders, for_each(lambda folder: atlas.pack(folder.sprites), folders)):
        bundles[folder.bundle].update({posixpath.join(folder.path, name): page for name, page in pages.items()})
        for key, entry in entries.items():
            manifests[folder.bundle][key] = {**entry, "file": posixpath.join(folder.path, entry["file"])}

    packages = [bundle for bundle in bundles if bundle not in (RESOURCES, SERVER)]
    for bundle in [RESOURCES, *packages]:
        bundles[bundle]["manifest.json"] = _json(manifests[bundle])
    index = {}
    for bundle, (archive, facts) in zip(packages, for_each(lambda bundle: _zip(bundles[bundle]), packages)):
        label = posixpath.basename(bundle)
        bundles[SERVER][f"{bundle}.zip"] = archive
        index[label] = {"file": f"{label}.zip", **facts, "keys": sorted(manifests[bundle])}
    bundles[SERVER]["packages/index.json"] = bundles[RESOURCES]["packages.json"] = _json(index)
    return {f"{top}/{name}": data for top in (RESOURCES, SERVER) for name, data in bundles[top].items()}


def _place(source):
    stem = model.key_of(source.path) if source.path.endswith(model.SUFFIX) else posixpath.splitext(source.path)[0]
    match stem.split("/"):
        case ["lib", *_] | [_, "parts", *_]:
            return None
        case [_, ("resources" | "server") as bundle, *path] if path:
            return Asset(source, bundle, "/".join(path))
        case [_, "packages", label, *path] if path:
            return Asset(source, f"packages/{label}", "/".join(path))
    raise BakeError(f"{source}: error: a source belongs in <feature>/resources, packages/<label>, server or parts")


def _check_keys(assets):
    owners = {}
    for asset in assets:
        # The server's files have no keys: they clash only when their whole names do.
        name = (asset.key, asset.source.kind) if asset.bundle == SERVER else asset.key
        if owners.setdefault(name, asset) is not asset:
            raise BakeError(f"{asset}: error: the key '{asset.key}' also belongs to {owners[name]}")
        if asset.bundle != SERVER and asset.key in ("manifest", "packages"):
            raise BakeError(f"{asset}: error: the key '{asset.key}' is the baker's own")


def _bake_asset(asset, sources):
    source = asset.source
    if source.path.endswith(model.SUFFIX):
        _bake_model(asset, sources)
    elif source.kind == ".svg":
        drawing = Drawing(source.text, sources)
        if asset.bundle != SERVER:
            asset.sprite = atlas.sprite(drawing)
        elif asset.key.endswith(".jpg"):
            asset.files[asset.key] = drawing.render_jpeg()
        else:
            asset.files[asset.key + ".png"] = drawing.render()
    elif source.kind in sound.KINDS:
        clip, seconds = sound.bake(source)
        asset.store("sound", ".ogg", clip, seconds=seconds)
    elif source.kind == ".story":
        _bake_story(asset, sources)
    elif source.kind in (".json", ".txt"):
        if source.kind == ".json":
            json.loads(source.text)
        asset.store("text", source.kind, source.text.encode())
    elif source.kind == ".font":
        asset.store("font", ".ttf", vendor.font(int("".join(meaningful_lines(source.text)))))
    else:
        raise BakeError(f"the baker does not know '{source.kind}' files")


def _bake_model(asset, sources):
    if asset.bundle == SERVER:
        raise BakeError("a model belongs in resources or a package")
    folder = model.bake(asset.source, sources)
    asset.store("model", ".glb", folder / "model.glb")
    if json.loads((folder / "events.json").read_text()):
        asset.files[asset.key + ".events.json"] = folder / "events.json"
        asset.entry["events"] = asset.key + ".events.json"


def _bake_story(asset, sources):
    story = Story(asset.source, sources)
    film = story.film()
    asset.store("video", ".mp4", film / "film.mp4", seconds=story.seconds)
    if asset.bundle == SERVER:
        asset.files.update({f"{asset.key}/{file.name}": file for file in story.stream().iterdir()})
        if asset.source.path.removesuffix(".story") + ".jpg.svg" not in sources.by_path:
            asset.files[asset.key + ".jpg"] = film / "thumbnail.jpg"


def _json(members):
    """One member a line, which reads and searches well."""
    lines = (json.dumps({key: members[key]}, ensure_ascii=False, sort_keys=True)[1:-1] for key in sorted(members))
    return ("{\n" + ",\n".join(lines) + "\n}\n").encode()


def _zip(files):
    def compress(folder):
        with zipfile.ZipFile(folder / "package.zip", "w") as archive:
            for name, data in sorted(files.items()):
                # A bare ZipInfo has a fixed date, so the same files give the same hash.
                member = zipfile.ZipInfo(name)
                member.external_attr = 0o100644 << 16
                method = zipfile.ZIP_STORED if name.endswith((".ogg", ".mp4")) else zipfile.ZIP_DEFLATED
                archive.writestr(member, data if isinstance(data, bytes) else data.read_bytes(), method, ZIP_LEVEL)
        packed = (folder / "package.zip").read_bytes()
        (folder / "facts.json").write_text(
            json.dumps({"size": len(packed), "sha256": hashlib.sha256(packed).hexdigest()})
        )

    folder = cached(compress, sorted(files.items()))
    return folder / "package.zip", json.loads((folder / "facts.json").read_text())
