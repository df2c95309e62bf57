"""Films a storyboard: layers that move over a stage, with music and speech."""

import json
import math
import subprocess
from xml.sax.saxutils import escape

import numpy
from PIL import Image

from . import sound, vendor
from .cache import BakeError, cached, run
from .music import RATE
from .sound import FFMPEG, REPRODUCIBLE
from .svg import Drawing

STORY = {"seconds": None, "stage": [1280, 720], "scale": 0.5, "fps": 20, "thumbnail": None, "layers": [], "sounds": []}
POSE = {"x": None, "y": None, "zoom": 1, "turn": 0, "opacity": 1, "bob": 0, "hop": 0, "sway": 0, "pulse": 0}
LOOK = {"picture": None, "text": None, "size": None, "colour": "#FFFFFF", "outline": "#4D22AD", "flip": False}
TIMING = {"from": 0, "until": math.inf, "period": 1, "phase": 0, "keys": []}
SOUND = {"clip": None, "say": None, "at": 0, "gain": 1, "loop": False}

EASES = {
    "smooth": lambda t: t * t * (3 - 2 * t),
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
}

DEFAULT_TEXT_SIZE = 72
DEFAULT_EMOJI_SIZE = 200
SEGMENT_SECONDS = 4
FADE_OUT_SECONDS = 0.6
THUMBNAIL_QUALITY = 88


def _filled(values, defaults):
    unknown = values.keys() - defaults.keys()
    if unknown:
        raise BakeError(f"'{min(unknown)}' is not one of: {', '.join(defaults)}")
    return {**defaults, **values}


class Story:
    """A storyboard whose pictures and clips are baked, ready to be drawn at any moment."""

    def __init__(self, source, sources):
        self.text = source.text
        board = _filled(json.loads(source.text), STORY)
        self.seconds, self.fps = board["seconds"], board["fps"]
        if not self.seconds or self.seconds < 0:
            raise BakeError("a story needs its 'seconds'")
        self.thumbnail_time = self.seconds / 2 if board["thumbnail"] is None else board["thumbnail"]
        # H.264 takes even sizes only.
        self.size = tuple(2 * round(side * board["scale"] / 2) for side in board["stage"])
        self.layers = [_Layer(layer, board["stage"], board["scale"], sources) for layer in board["layers"]]
        self.sounds = [_cue(_filled(cue, SOUND), source, sources) for cue in board["sounds"]]

    def frame(self, time):
        image = Image.new("RGB", self.size)
        for layer in self.layers:
            layer.draw(image, time)
        return image

    def film(self):
        """The folder with film.mp4 and thumbnail.jpg."""

        def shoot(folder):
            self.frame(self.thumbnail_time).save(folder / "thumbnail.jpg", quality=THUMBNAIL_QUALITY)
            track = folder / "track.raw"
            self._soundtrack().tofile(track)
            self._encode(track, folder / "film.mp4")
            track.unlink()

        return cached(shoot, self.text, [layer.picture for layer in self.layers], self.sounds)

    def stream(self):
        """The folder with index.m3u8 and its segments."""
        film = self.film() / "film.mp4"

        def cut(folder):
            playlist = ("-hls_time", SEGMENT_SECONDS, "-hls_playlist_type", "vod", "-hls_segment_filename", "%d.ts")
            run(*FFMPEG, "-i", film, "-c", "copy", *REPRODUCIBLE, *playlist, "index.m3u8", cwd=folder)

        return cached(cut, film)

    def _soundtrack(self):
        track = numpy.zeros((round(self.seconds * RATE), 2), "<f4")
        for clip, at, gain, loop in self.sounds:
            samples = numpy.load(clip)
            rest = track[round(at * RATE) :]
            samples = numpy.resize(samples, (len(rest), samples.shape[1])) if loop else samples[: len(rest)]
            rest[: len(samples)] += samples * gain
        track *= numpy.minimum(numpy.arange(len(track), 0, -1) / (FADE_OUT_SECONDS * RATE), 1)[:, None]
        return track / max(1, float(numpy.abs(track).max()) / sound.HIGHEST_PEAK)

    def _encode(self, track, film):
        pictures = f"-f rawvideo -pix_fmt rgb24 -s {self.size[0]}x{self.size[1]} -r {self.fps} -i -"
        # One thread gives the same bytes on every machine; stories are filmed side by side instead.
        video = f"-c:v libx264 -filter_threads 1 -preset veryfast -crf 25 -threads 1 -pix_fmt yuv420p -g {self.fps * SEGMENT_SECONDS // 2}"
        audio = "-sc_threshold 0 -c:a aac -aac_coder fast -b:a 80k -movflags +faststart"
        command = [*FFMPEG, *pictures.split(), *f"-f f32le -ar {RATE} -ac 2 -i".split(), track]
        command += [*video.split(), *audio.split(), *REPRODUCIBLE, film]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for number in range(round(self.seconds * self.fps)):
                encoder.stdin.write(self.frame(number / self.fps).tobytes())
        if encoder.returncode != 0:
            raise BakeError("ffmpeg could not encode the film")


def _cue(cue, source, sources):
    clip = source.beside("line.say", cue["say"]) if cue["say"] else sources.find(cue["clip"] or "", *sound.KINDS)
    return sound.render(clip), cue["at"], cue["gain"], cue["loop"]


class _Layer:
    """One picture or line of text, and how it moves."""

    def __init__(self, values, stage, scale, sources):
        self.values = _filled(values, {**LOOK, **POSE, "x": stage[0] / 2, "y": stage[1] / 2, **TIMING})
        self.scale = scale
        self.tracks = {name: [] for name in POSE}
        for key in sorted(self.values["keys"], key=lambda key: key["at"]):
            key = _filled(key, {"at": 0, "ease": "smooth", **dict.fromkeys(POSE)})
            if key["ease"] not in EASES:
                raise BakeError(f"'{key['ease']}' is not one of: {', '.join(EASES)}")
            for name in POSE:
                if key[name] is not None:
                    self.tracks[name].append((key["at"], key[name], EASES[key["ease"]]))
        # The picture is prepared at the largest size that it reaches, so it is only ever drawn smaller.
        self.largest_zoom = max([self.values["zoom"], *(zoom for _, zoom, _ in self.tracks["zoom"])]) or 1
        drawing, width = self._drawing(stage, sources)
        self.width = max(round(width * scale * self.largest_zoom), 1)
        pixels = self.width
        if (self.values["picture"] or "").startswith("emoji:"):
            # Few sizes, so that stories share the slow rendering.
            pixels = 1 << pixels.bit_length()
        self.picture = drawing.render(pixels / drawing.size[0])
        self.image = self.centre = self.is_solid = self.last = None

    def _drawing(self, stage, sources):
        link, words, size = self.values["picture"], self.values["text"], self.values["size"]
        if words:
            size = size or DEFAULT_TEXT_SIZE
            line = f'x="50%" y="{size * 1.35}" font-size="{size}" font-weight="600" text-anchor="middle"'
            edge = f'stroke="{self.values["outline"]}" stroke-width="{size * 0.22}" stroke-linejoin="round"'
            paints = (edge, f'fill="{self.values["colour"]}"')
            body = "".join(f"<text {line} {paint}>{escape(words)}</text>" for paint in paints)
            return Drawing(f'<svg width="{stage[0]}" height="{size * 2}">{body}</svg>', sources), stage[0]
        kind, _, name = (link or "").partition(":")
        if kind == "emoji":
            return Drawing(vendor.emoji(name), sources), size or DEFAULT_EMOJI_SIZE
        if kind != "art":
            raise BakeError("a layer needs a 'text', or a 'picture' that starts with emoji: or art:")
        drawing = Drawing(sources.find(name, ".svg").text, sources)
        return drawing, size or drawing.size[0]

    def _value(self, name, time):
        start, value = self.values["from"], self.values[name]
        for end, target, ease in self.tracks[name]:
            if time < end:
                return value + (target - value) * ease((time - start) / (end - start))
            start, value = end, target
        return value

    def draw(self, frame, time):
        if not self.values["from"] <= time < self.values["until"]:
            return
        x, y, zoom, turn, opacity, bob, hop, sway, pulse = (self._value(name, time) for name in POSE)
        cycle = 2 * math.pi * (time / self.values["period"] + self.values["phase"])
        y -= bob * math.sin(cycle) + hop * abs(math.sin(cycle))
        zoom *= (1 + pulse * math.sin(cycle)) / self.largest_zoom
        pose = x * self.scale, y * self.scale, zoom, math.radians(turn + sway * math.cos(cycle)), opacity
        if zoom < 0.01 or opacity <= 0:
            return
        if not self.last or self.last[0] != pose:
            self.last = pose, *self._posed(*pose)
        _, image, corner = self.last
        frame.paste(image, corner, image if image.mode == "RGBa" else None)

    def _load(self):
        image = Image.open(self.picture).convert("RGBA")
        if self.values["flip"]:
            image = image.transpose(Image.FLIP_LEFT_RIGHT)
        height = max(round(image.height * self.width / image.width), 1)
        image = image.convert("RGBa").resize((self.width, height), Image.BICUBIC)
        self.is_solid = image.getchannel(3).getextrema()[0] == 255
        left, top, right, bottom = image.getchannel(3).getbbox() or (0, 0, 1, 1)
        # A clear rim gives turned edges something to blend with.
        self.image = image.crop((left - 1, top - 1, right + 1, bottom + 1))
        self.centre = self.width / 2 - left + 1, height / 2 - top + 1

    def _posed(self, x, y, zoom, angle, opacity):
        """The picture as it looks in that pose, premultiplied unless it is opaque, and its top left corner."""
        if not self.image:
            self._load()
        if self.is_solid and angle == 0 and zoom == 1 and opacity >= 1:
            # A backdrop is copied, which is many times faster than blending it.
            corner = round(x - self.centre[0]) + 1, round(y - self.centre[1]) + 1
            return (
                Image.merge("RGB", self.image.split()[:3]).crop((1, 1, self.width + 1, self.image.height - 1)),
                corner,
            )
        cos, sin = math.cos(angle), math.sin(angle)
        offsets = [
            (u - self.centre[0], v - self.centre[1]) for u in (0, self.image.width) for v in (0, self.image.height)
        ]
        across = [x + zoom * (u * cos - v * sin) for u, v in offsets]
        down = [y + zoom * (u * sin + v * cos) for u, v in offsets]
        left, top = math.floor(min(across)), math.floor(min(down))
        size = math.ceil(max(across)) - left, math.ceil(max(down)) - top
        a, b = cos / zoom, sin / zoom
        inverse = (
            a,
            b,
            self.centre[0] + a * (left - x) + b * (top - y),
            -b,
            a,
            self.centre[1] - b * (left - x) + a * (top - y),
        )
        image = self.image.transform(size, Image.AFFINE, inverse, Image.BILINEAR)
        if opacity < 1:
            image = image.point([round(level * opacity) for level in range(256)] * 4)
        return image, (left, top)
