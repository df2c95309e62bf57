"""Runs the baker on small content folders and reads what it wrote."""

import hashlib
import io
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

import numpy
from PIL import Image

BAKER = Path(__file__).resolve().parents[2] / "tools/baker"
sys.dont_write_bytecode = True
sys.path.insert(0, str(BAKER))

from kelvaro import places

TUNE = "M:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nz c d e | z z z g |\n"


def square(colour, root='width="64" height="64"'):
    return f'<svg {root}><rect width="100%" height="100%" fill="{colour}"/></svg>'


def gltf(path):
    """The JSON part of a glTF binary, and a reader of its accessors."""
    data = Path(path).read_bytes()
    length = struct.unpack_from("<I", data, 12)[0]
    document = json.loads(data[20 : 20 + length])
    chunk = 20 + length + 8

    def read(index):
        accessor = document["accessors"][index]
        view = document["bufferViews"][accessor["bufferView"]]
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[accessor["type"]]
        kind = {5126: "<f4", 5125: "<u4", 5123: "<u2", 5121: "u1"}[accessor["componentType"]]
        start = chunk + view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        return numpy.frombuffer(data, kind, accessor["count"] * width, start).reshape(accessor["count"], width)

    return document, read


def decoded(path, *options):
    return subprocess.run(["ffmpeg", "-v", "error", "-i", path, *options, "-"], capture_output=True, check=True).stdout


def samples(path):
    return numpy.frombuffer(decoded(path, "-f", "f32le", "-ac", "1"), "<f4")


class Baking(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cache = cls.empty_cache()

    @classmethod
    def empty_cache(cls):
        """Nothing baked, so that every step really runs; only the npm packages are the machine's."""
        cache = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        (cache / "kelvaro").mkdir()
        (cache / "kelvaro/npm").symlink_to(places.CACHE / "npm")
        return cache

    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = folder / "content", folder / "out"

    def attempt(self, sources):
        for name, text in sources.items():
            path = self.content / "a" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.unlink() if text is None else path.write_text(text)
        command = [sys.executable, BAKER / "bake.py", "--content", self.content, "--out", self.out]
        return subprocess.run(
            command, capture_output=True, text=True, env={**os.environ, "XDG_CACHE_HOME": str(self.cache)}
        )

    def bake(self, sources):
        done = self.attempt(sources)
        self.assertEqual(done.returncode, 0, done.stderr)
        return json.loads((self.out / "resources/manifest.json").read_text())

    def pixels(self, entry, level=0):
        data = (self.out / "resources" / entry["file"]).read_bytes()
        magic, width, height, levels = struct.unpack_from("<4s3I", data)
        sizes = [(width >> n) * (height >> n) * 4 for n in range(levels)]
        self.assertEqual((magic, len(data)), (b"KTEX", 16 + sum(sizes)))
        width, height = width >> level, height >> level
        page = numpy.frombuffer(data, numpy.uint8, sizes[level], 16 + sum(sizes[:level])).reshape(height, width, 4)
        left, top, right, bottom = (round(edge * side) for edge, side in zip(entry["uv"], (width, height) * 2))
        return page[top:bottom, left:right]

    def colours(self, entry, level=0):
        return {tuple(pixel) for pixel in self.pixels(entry, level).reshape(-1, 4).tolist()}


class BakerTest(Baking):
    def test_sprites_are_trimmed_premultiplied_and_described(self):
        patch = '<rect x="32" y="16" width="32" height="16" fill="red" opacity="0.5"/></svg>'
        manifest = self.bake(
            {
                "resources/Trimmed.svg": '<svg width="160" height="80" data-pivot="0.5 0">' + patch,
                "resources/Sliced.svg": '<svg viewBox="0 0 160 80" data-border="1 2 3 4" data-scale="2">' + patch,
                "resources/Sky.svg": square("blue", 'width="2000" height="80"'),
            }
        )
        trimmed, sliced, sky = manifest["Trimmed"], manifest["Sliced"], manifest["Sky"]
        self.assertEqual((trimmed["size"], trimmed["pivot"]), ([160, 80], [0.5, 0]))
        numpy.testing.assert_allclose(trimmed["content"], [0.18, 0.56, 0.42, 0.84])
        self.assertEqual(self.colours(trimmed), {(0, 0, 0, 0), (128, 0, 0, 128)})
        self.assertEqual((sliced["border"], self.pixels(sliced).shape), ([1, 2, 3, 4], (100, 200, 4)))
        self.assertEqual((sky["uv"], sky.get("opaque"), trimmed.get("opaque")), ([0, 0, 1, 1], True, None))

    def test_a_crowded_folder_spills_over_pages_without_bleeding(self):
        shades = range(10, 250, 8)
        manifest = self.bake(
            {f"resources/S{n}.svg": square(f"rgb({n},0,0)", f'width="{250 + n}" height="{501 - n}"') for n in shades}
        )
        self.assertGreater(len({manifest[f"S{n}"]["file"] for n in shades}), 1)
        for n in shades:
            for level in range(3):
                self.assertEqual(self.colours(manifest[f"S{n}"], level), {(n, 0, 0, 255)})

    def test_borrowed_drawings_keep_their_own_ids_and_emoji_look_alike_at_any_picture_size(self):
        painted = '<linearGradient id="g"><stop stop-color="{}"/></linearGradient><rect width="16" height="16" fill="url(#g)"/>'
        owl = '<svg width="{0}" height="{0}"><g transform="scale(10)"><use href="emoji:owl" width="32"/></g></svg>'
        manifest = self.bake(
            {
                "parts/blue.svg": f'<svg width="16" height="16">{painted.format("blue")}</svg>',
                "resources/Both.svg": f'<svg width="32" height="16">{painted.format("red")}<use href="art:a/parts/blue" x="16"/></svg>',
                "resources/Small.svg": owl.format(320),
                "resources/Large.svg": owl.format(1600),
            }
        )
        self.assertEqual(self.colours(manifest["Both"]), {(255, 0, 0, 255), (0, 0, 255, 255)})
        small, large = (self.pixels(manifest[key]).astype(float) for key in ("Small", "Large"))
        numpy.testing.assert_allclose(small.shape, large.shape, atol=3)
        numpy.testing.assert_allclose(small.sum(axis=(0, 1)), large.sum(axis=(0, 1)), rtol=0.03)

    def test_a_later_bake_follows_changes_and_touches_nothing_else(self):
        self.bake(
            {
                "parts/shade.py": "SHADE = 'red'",
                "parts/made.gen.py": f"from kelvaro import emit\nfrom shade import SHADE\nemit('part.svg', f'{square('{SHADE}')}')",
                "resources/User.svg": '<svg width="64" height="64"><use href="art:a/parts/part"/></svg>',
                "resources/Kept.txt": "kept",
                "resources/Old/Gone.txt": "gone",
            }
        )
        kept = self.out / "resources/Kept.txt"
        written = kept.stat().st_mtime_ns
        manifest = self.bake({"parts/shade.py": "SHADE = 'blue'", "resources/Old/Gone.txt": None})
        self.assertEqual(self.colours(manifest["User"]), {(0, 0, 255, 255)})
        self.assertFalse((self.out / "resources/Old").exists())
        self.assertEqual(kept.stat().st_mtime_ns, written)
        kept.unlink()
        self.bake({})
        self.assertEqual(kept.read_text(), "kept")

    def test_a_package_matches_its_index_and_comes_out_the_same_from_cold(self):
        story = json.dumps({"seconds": 0.5, "scale": 0.1, "sounds": [{"say": "oi"}]})
        self.bake({"packages/p/P/A.svg": square("red"), "packages/p/P/b.abc": TUNE, "packages/p/P/c.story": story})
        entry = json.loads((self.out / "resources/packages.json").read_text())["p"]
        archive = self.out / "server/packages" / entry["file"]
        self.assertEqual(entry["keys"], ["P/A", "P/b", "P/c"])
        with zipfile.ZipFile(archive) as package:
            files = {item["file"] for item in json.loads(package.read("manifest.json")).values()}
            self.assertEqual(set(package.namelist()), files | {"manifest.json"})
        archive.unlink()
        self.cache = self.empty_cache()
        self.bake({})
        self.assertEqual(
            (archive.stat().st_size, hashlib.sha256(archive.read_bytes()).hexdigest()), (entry["size"], entry["sha256"])
        )

    def test_a_loop_lasts_its_bars_and_carries_its_tail_while_a_jingle_rings_out(self):
        manifest = self.bake(
            {
                "resources/loop.abc": TUNE,
                "resources/once.abc": "%once\n" + TUNE,
                "resources/quiet.sfx": "sine time=1 gain=0.01",
                "resources/loud.sfx": "sine time=1 gain=9",
            }
        )
        loop, once, quiet, loud = (
            samples(self.out / f"resources/{key}.ogg") for key in ("loop", "once", "quiet", "loud")
        )
        self.assertEqual(manifest["loop"]["seconds"], 4)
        self.assertGreater(manifest["once"]["seconds"], 4)
        self.assertGreater(abs(loop[:2000]).max(), 0.01)
        self.assertLess(abs(once[:2000]).max(), 0.001)
        self.assertAlmostEqual(quiet.std(), loud.std(), places=3)

    def test_a_story_on_the_server_moves_and_sounds_in_its_stream(self):
        layer = {"picture": "art:a/parts/box", "x": 100, "keys": [{"at": 2, "x": 1100, "ease": "linear"}]}
        story = {
            "seconds": 2,
            "scale": 0.25,
            "fps": 10,
            "layers": [layer],
            "sounds": [{"clip": "a/parts/beep", "at": 1}],
        }
        self.bake({"parts/box.svg": square("white"), "parts/beep.sfx": "ding", "server/show.story": json.dumps(story)})
        stream = self.out / "server/show/index.m3u8"
        frames = numpy.frombuffer(decoded(stream, "-f", "rawvideo", "-pix_fmt", "gray"), numpy.uint8).reshape(
            -1, 180, 320
        )
        thumbnail = numpy.asarray(Image.open(self.out / "server/show.jpg").convert("L"))
        centres = [numpy.flatnonzero(image[90] > 128).mean() for image in (frames[0], thumbnail, frames[-1])]
        numpy.testing.assert_allclose(centres, [25, 150, 262], atol=2)
        sound = abs(samples(stream))
        self.assertAlmostEqual(numpy.argmax(sound > 0.02) / 44100, 1, delta=0.1)

    def test_every_broken_source_is_named(self):
        cases = [
            {
                "resources/tags.svg": '<svg width="9" height="9"><g></svg>',
                "resources/typo.icons": "Cat = catt",
                "resources/self.svg": '<svg width="9" height="9"><use href="art:a/resources/self"/></svg>',
                "resources/comma.json": "[1,]",
                "resources/silent.abc": "K:C\nz8|",
                "resources/setting.sfx": "coin pich=2",
                "resources/mute.say": "",
                "resources/endless.story": "{}",
                "resources/photo.bmp": "",
            },
            {"resources/crash.gen.py": "1 / 0"},
            {"resources/twice.txt": "", "packages/p/twice.json": "1"},
            {"astray.txt": ""},
            {
                "resources/Crash.model.py": "from shapes import *\nrbox((1, 1, 1), (0, 0, 0), 'nocolour')",
                "resources/Empty.model.py": "pass",
                "resources/Loose.model.py": "from rig import skeleton\nfrom shapes import *\nskeleton()\nball(1, (0, 0, 0), RED)",
                "server/Served.model.py": "from shapes import *\nball(1, (0, 0, 0), RED)",
                "resources/Scrawl.model.py": "from textures import pictured\npictured('Scrawl', 'no drawing')",
            },
        ]
        for sources in cases:
            self.setUp()
            done = self.attempt(sources)
            self.assertEqual(done.returncode, 1)
            for name in sources:
                self.assertIn(name, done.stderr)


class ModelTest(Baking):
    """Models are baked by Blender, one process each."""

    def test_a_model_is_joined_by_material_shaded_in_its_corners_and_keeps_its_pieces(self):
        source = """from shapes import *
cylinder(3, 0.2, (0, 0, -0.2), WHITE, segments=8)
rbox((1, 1, 1), (0, 0, 0.5), RED)
rbox((1, 1, 1), (2, 0, 0.5), RED)
with piece("Lid", at=(0, 1, 2)):
    ball(0.5, (0, 1, 2), SKY)
"""
        manifest = self.bake({"resources/Toys/Box.model.py": source})
        self.assertEqual(manifest["Toys/Box"], {"type": "model", "file": "Toys/Box.glb"})
        document, read = gltf(self.out / "resources/Toys/Box.glb")
        nodes = {node["name"]: node for node in document["nodes"]}
        self.assertEqual(sorted(nodes), ["EE3F57", "FBF8FF", "Lid", "Lid.2494F2"])
        # Blender's z up and -y forward become glTF's y up and +z forward.
        numpy.testing.assert_allclose(nodes["Lid"]["translation"], [0, 2, -1], atol=1e-6)
        boxes = document["meshes"][nodes["EE3F57"]["mesh"]]["primitives"]
        self.assertEqual(len(boxes), 1)
        colour, facing = read(boxes[0]["attributes"]["COLOR_0"])[:, 0], read(boxes[0]["attributes"]["NORMAL"])[:, 1]
        # A box's bottom lies on the plate, and its top sees the sky.
        self.assertLess(colour[facing < -0.9].mean() + 0.3, colour[facing > 0.9].mean())

    def test_a_post_is_round_all_along_its_side_and_leaves_out_a_base_that_it_stands_on(self):
        source = """from shapes import *
cylinder(1, 2, (0, 0, 0), RED, segments=16)
cylinder(1, 2, (4, 0, 0), SKY, segments=16, bottom=False)
"""
        self.bake({"resources/Posts.model.py": source})
        document, read = gltf(self.out / "resources/Posts.glb")
        by_material = {document["materials"][p["material"]]["name"]: p for m in document["meshes"] for p in m["primitives"]}
        for name, x, base in (("EE3F57", 0, True), ("2494F2", 4, False)):
            attributes = by_material[name]["attributes"]
            positions, normals = read(attributes["POSITION"]), read(attributes["NORMAL"])
            # On the side, every corner's normal points straight out from the axis: no edge between the sides is
            # rounded into a rib, nor a side shaded flat.
            outward = positions[:, [0, 2]] - [x, 0]
            side = (numpy.linalg.norm(outward, axis=1) > 0.9) & (numpy.abs(normals[:, 1]) < 0.7)
            self.assertGreater(side.sum(), 16)
            along = normals[side][:, [0, 2]]
            cosines = (outward[side] * along).sum(axis=1) / numpy.linalg.norm(outward[side], axis=1)
            numpy.testing.assert_allclose(cosines / numpy.linalg.norm(along, axis=1), 1, atol=1e-3)
            self.assertEqual(bool((normals[:, 1] < -0.99).any()), base)

    def test_a_picture_is_packed_into_the_model_and_only_its_sheet_has_coordinates_for_it(self):
        source = """from art import circle, svg
from shapes import *
from textures import pictured, sheet
paint = pictured("Dot", svg(64, 64, circle(16, 16, 12, "#EE3F57"), trim=False), clear=True)
# The picture's top-left quarter, which holds the dot, over a square facing the front.
sheet(lambda x, z: -1.0, (-1, 0, 1, 2), (0, 0.5, 0.5, 1), paint, columns=2, rows=2, occlusion=False)
ball(0.5, (0, 1, 1), RED)
"""
        self.bake({"resources/Badge.model.py": source})
        path = self.out / "resources/Badge.glb"
        document, read = gltf(path)
        by_material = {document["materials"][p["material"]]["name"]: p for m in document["meshes"] for p in m["primitives"]}
        self.assertNotIn("TEXCOORD_0", by_material["EE3F57"]["attributes"])
        uvs = read(by_material["Dot"]["attributes"]["TEXCOORD_0"])
        positions = read(by_material["Dot"]["attributes"]["POSITION"])
        # glTF counts the picture's rows from its top: the top-left quarter, its top at the sheet's top (y 2).
        numpy.testing.assert_allclose(uvs.min(axis=0), [0, 0], atol=1e-5)
        numpy.testing.assert_allclose(uvs.max(axis=0), [0.5, 0.5], atol=1e-5)
        numpy.testing.assert_allclose(uvs[numpy.argmax(positions[:, 1]), 1], 0, atol=1e-5)
        dot = next(m for m in document["materials"] if m["name"] == "Dot")
        self.assertEqual(dot["alphaMode"], "BLEND")
        image = document["images"][document["textures"][dot["pbrMetallicRoughness"]["baseColorTexture"]["index"]]["source"]]
        data = path.read_bytes()
        view = document["bufferViews"][image["bufferView"]]
        start = 20 + struct.unpack_from("<I", data, 12)[0] + 8 + view.get("byteOffset", 0)
        picture = Image.open(io.BytesIO(data[start : start + view["byteLength"]])).convert("RGBA")
        self.assertEqual(picture.size, (64, 64))
        self.assertEqual(picture.getpixel((16, 16)), (0xEE, 0x3F, 0x57, 255))
        self.assertEqual(picture.getpixel((48, 48))[3], 0)

    def test_a_figure_binds_to_the_shared_skeleton_and_its_clips_carry_their_events(self):
        figure = "from avatar import shoes\nshoes()\n"
        manifest = self.bake({"resources/Rig.model.py": "from clips import add_all\nadd_all()\n", "resources/Feet.model.py": figure})
        rig, _ = gltf(self.out / "resources/Rig.glb")
        feet, read = gltf(self.out / "resources/Feet.glb")
        joints = [[document["nodes"][i]["name"] for i in document["skins"][0]["joints"]] for document in (rig, feet)]
        self.assertEqual(joints[0], joints[1])
        self.assertEqual(joints[0][:3], ["Root", "Hips", "Spine"])
        self.assertLessEqual(len(joints[0]), 64)
        names = {"idle", "walk", "run", "jump", "fall", "land", "sit", "swim", "wave", "win", "lose"}
        names |= {f"dance{n}" for n in range(1, 5)}
        self.assertEqual({animation["name"] for animation in rig["animations"]}, names)
        self.assertNotIn("animations", feet)
        primitive = feet["meshes"][0]["primitives"]
        used = {joints[1][j] for j in numpy.unique(read(primitive[0]["attributes"]["JOINTS_0"]))}
        self.assertLessEqual(used, {"Root", "LowerLegL", "FootL", "ToesL", "LowerLegR", "FootR", "ToesR"})
        self.assertEqual(len(primitive), 2)
        events = json.loads((self.out / "resources" / manifest["Rig"]["events"]).read_text())
        self.assertEqual([(e["name"], e["time"]) for e in events["walk"]["events"]], [("Footstep", 0.25), ("Footstep", 0.75)])
        self.assertEqual((events["jump"]["loop"], events["idle"]["loop"]), (False, True))
        self.assertNotIn("events", manifest["Feet"])

    def test_an_unchanged_model_is_taken_from_the_cache_and_a_changed_module_bakes_it_again(self):
        runs = self.content.parent / "runs.txt"
        source = f"from shapes import *\nfrom colour import COLOUR\nopen({str(runs)!r}, 'a').write('run\\n')\nball(1, (0, 0, 0), COLOUR)\n"
        self.bake({"parts/colour.py": "COLOUR = 'EE3F57'", "resources/Ball.model.py": source, "resources/a.txt": "1"})
        self.bake({"resources/a.txt": "2"})
        self.out = self.content.parent / "another-checkout"
        self.bake({})
        self.assertEqual(runs.read_text(), "run\n")
        self.bake({"parts/colour.py": "COLOUR = '2494F2'"})
        self.assertEqual(runs.read_text(), "run\nrun\n")
        document, _ = gltf(self.out / "resources/Ball.glb")
        self.assertEqual(document["materials"][0]["name"], "2494F2")


if __name__ == "__main__":
    unittest.main()
