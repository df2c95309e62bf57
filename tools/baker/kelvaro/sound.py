"""Music, effects and speech, levelled alike and written as Ogg Vorbis."""

import re

import numpy

from . import music, synth
from .cache import BakeError, cached, code_version, run
from .music import RATE
from .sources import meaningful_lines

KINDS = (".abc", ".sfx", ".say")
FFMPEG = ("ffmpeg", "-v", "error", "-nostdin")
REPRODUCIBLE = ("-fflags", "+bitexact", "-flags", "+bitexact", "-map_metadata", "-1")

# The level of a clip's loudest stretch. Music that loops stays under effects and speech.
LOOP_LEVEL = 0.13
CLIP_LEVEL = 0.2
STRETCH_SECONDS = 0.2
HIGHEST_PEAK = 0.89
SILENCE = 1e-3
INAUDIBLE_SHARE = 0.004
LOOP_OVERLAP_SECONDS = 0.1

WAVE_HEADER_BYTES = 44
DEFAULT_VOICE = {"voice": "f3", "speed": "150", "pitch": "60"}


def render(source):
    """Returns the path of the levelled samples, a numpy file with a column for each channel."""

    def save(folder):
        numpy.save(folder / "samples.npy", _samples(source).astype("<f4"))

    versions = code_version(music.__file__), code_version(synth.__file__)
    return cached(save, source.kind, source.text, versions) / "samples.npy"


def bake(source):
    """Returns the path of the clip, and its length in seconds."""
    rendered = render(source)
    samples = numpy.load(rendered, mmap_mode="r")

    def encode(folder):
        raw = ("-f", "f32le", "-ar", RATE, "-ac", samples.shape[1], "-i", "-")
        vorbis = ("-c:a", "libvorbis", "-q:a", 3, *REPRODUCIBLE)
        run(*FFMPEG, *raw, *vorbis, folder / "clip.ogg", stdin=samples.tobytes())

    return cached(encode, rendered) / "clip.ogg", round(len(samples) / RATE, 4)


def _samples(source):
    if source.kind == ".say":
        return _levelled(_trimmed(_speak(source.text)), CLIP_LEVEL)
    if source.kind == ".abc":
        samples, length = music.play(source.text, source)
        if re.search(r"^%\s*once\s*$", source.text, re.M):
            return _levelled(_trimmed(samples), CLIP_LEVEL)
        return _levelled(music.fold(samples, max(length, 1)), LOOP_LEVEL)
    lines = meaningful_lines(source.text)
    samples = synth.synthesise([line for line in lines if line != "loop"], source)[:, None]
    if "loop" in lines:
        return _levelled(_overlapped(samples), LOOP_LEVEL)
    return _levelled(_trimmed(samples), CLIP_LEVEL)


def _speak(text):
    voice = dict(DEFAULT_VOICE)
    words = []
    for line in meaningful_lines(text):
        if line.startswith("@"):
            voice.update(word.split("=") for word in line[1:].split())
        else:
            words.append(line)
    if voice.keys() != DEFAULT_VOICE.keys():
        raise BakeError(f"a voice takes only: {', '.join(DEFAULT_VOICE)}")
    options = ("-v", f"pt-br+{voice['voice']}", "-s", voice["speed"], "-p", voice["pitch"])
    wave = run("espeak-ng", *options, "--stdout", stdin=" ".join(words).encode() + b"\n")
    samples = numpy.frombuffer(wave[WAVE_HEADER_BYTES:], "<i2") / numpy.iinfo("i2").max
    if not samples.any():
        raise BakeError("the clip is silent")
    # espeak-ng speaks at half our rate.
    return 2 * numpy.fft.irfft(numpy.fft.rfft(samples), 2 * len(samples))[:, None]


def _overlapped(samples):
    """Fades a steady sound's end into its start."""
    count = min(round(LOOP_OVERLAP_SECONDS * RATE), len(samples) // 2)
    rise = numpy.sqrt(numpy.linspace(0, 1, count))[:, None]
    samples[:count] *= rise
    samples[len(samples) - count :] *= rise[::-1]
    return music.fold(samples, len(samples) - count)


def _trimmed(samples):
    size = numpy.abs(samples).max(axis=1)
    return samples[: numpy.flatnonzero(size >= size.max() * INAUDIBLE_SHARE)[-1] + 1]


def _levelled(samples, level):
    peak = numpy.abs(samples).max()
    if not peak > SILENCE:
        raise BakeError("the clip is silent")
    energy = numpy.concatenate([[0], numpy.cumsum((samples.astype(float) ** 2).mean(axis=1))])
    stretch = min(round(STRETCH_SECONDS * RATE), len(samples))
    loudest = numpy.sqrt((energy[stretch:] - energy[:-stretch]).max() / stretch)
    return samples * min(level / loudest, HIGHEST_PEAK / peak)
