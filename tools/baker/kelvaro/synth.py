"""Sound effects: layers of simple waves, presets made of such layers, and short phrases."""

import numpy

from . import music
from .cache import BakeError
from .music import RATE

PRESETS = {
    "click": ["sine freq=900>500 time=0.06", "noise cutoff=5000 time=0.015 gain=0.3"],
    "pop": ["sine freq=320>1100 time=0.09"],
    "bubble": ["sine freq=300>900 time=0.08", "sine freq=450>1400 time=0.1 at=0.07 gain=0.7"],
    "tick": ["triangle freq=1500 time=0.035"],
    "coin": ["square freq=988 time=0.08 decay=0.3 cutoff=5000", "square freq=1319 time=0.35 at=0.07 cutoff=5000"],
    "jump": ["square freq=240>720 time=0.22 decay=1 cutoff=2500"],
    "boing": ["triangle freq=140>420 time=0.45 vibrato=0.18 rate=22 decay=1.2"],
    "fall": ["sine freq=1200>220 time=0.7 vibrato=0.02 decay=0.6"],
    "thud": ["sine freq=170>55 time=0.2", "noise cutoff=900>200 time=0.1 gain=0.6"],
    "step": ["noise cutoff=1300>400 time=0.07", "sine freq=180>110 time=0.05 gain=0.5"],
    "hit": ["noise cutoff=4000>400 time=0.22", "square freq=260>70 time=0.2 cutoff=1500 gain=0.6"],
    "explosion": ["noise cutoff=3000>120 time=0.9", "sine freq=110>35 time=0.6 gain=0.8"],
    "whoosh": ["noise cutoff=400>4500>600 time=0.4 attack=0.16 decay=1.3"],
    "splash": ["noise cutoff=6500>900 time=0.55 attack=0.02", "sine freq=260>800 time=0.1 at=0.05 gain=0.5"],
    "sizzle": ["noise cutoff=9000>4000 time=0.8 attack=0.04 decay=1"],
    "zap": ["saw freq=1800>200 time=0.25 cutoff=4000 decay=1"],
    "powerup": ["square freq=300>1300 time=0.6 vibrato=0.12 rate=16 cutoff=3500 decay=0.7"],
    "error": ["triangle freq=311 time=0.16 decay=0.5", "triangle freq=233 time=0.3 at=0.15 decay=1"],
    "ding": ["bell freq=1319 time=0.8"],
    "shutter": ["noise cutoff=7000 time=0.04", "noise cutoff=3500 time=0.08 at=0.09"],
    "sparkle": [f"bell freq={f} time=0.4 at={i * 0.06}" for i, f in enumerate((1568, 2093, 2637, 3136, 4186))],
    "success": [f"bell freq={f} time=0.6 at={i * 0.1}" for i, f in enumerate((523, 659, 784, 1047))],
}

# One cycle of each wave, for a phase counted in cycles.
WAVES = {
    "sine": lambda phase: numpy.sin(2 * numpy.pi * phase),
    "triangle": lambda phase: 4 * numpy.abs((phase - 0.25) % 1 - 0.5) - 1,
    "square": lambda phase: 0.6 * numpy.tanh(6 * numpy.sin(2 * numpy.pi * phase)),
    "saw": lambda phase: 0.7 * (2 * (phase % 1) - 1),
    "bell": lambda phase: sum(a * numpy.sin(2 * numpy.pi * phase * n) for n, a in ((1, 0.8), (2, 0.2), (4.1, 0.06))),
    "noise": lambda phase: numpy.random.default_rng(len(phase)).uniform(-1, 1, len(phase)),
}

ANY_LAYER = {"at": "0", "gain": "1", "repeat": "1", "every": "0.1"}
PRESET = {"pitch": "1", "speed": "1"}
PHRASE = {"instrument": "11", "tempo": "180"}
WAVE = {"freq": "440", "time": "0.2", "attack": "0.004", "decay": "2", "vibrato": "0", "rate": "8", "cutoff": ""}
RELEASE = 0.004


def synthesise(lines, name, pitch=1.0, speed=1.0):
    """Mixes one layer a line into mono samples."""
    clips = []
    for line in lines:
        head, _, notes = line.partition(":")
        kind, *words = head.split()
        if kind in PRESETS:
            values = _settings(words, PRESET)
            clip = synthesise(PRESETS[kind], name, float(values["pitch"]), float(values["speed"]))
        elif kind in WAVES:
            values = _settings(words, WAVE)
            clip = _wave(kind, values, pitch, speed)
        elif kind == "abc":
            values = _settings(words, PHRASE)
            tune = f"M:none\nL:1/8\nQ:1/4={values['tempo']}\nK:C\n%%MIDI program {values['instrument']}\n{notes}"
            clip = music.play(tune, name)[0].mean(axis=1)
            clip /= max(numpy.abs(clip).max(), 0.01)
        else:
            raise BakeError(f"'{kind}' is not one of: abc, {', '.join([*WAVES, *PRESETS])}")
        for turn in range(int(values["repeat"])):
            start = (float(values["at"]) + turn * float(values["every"])) / speed
            clips.append((round(start * RATE), clip * float(values["gain"])))
    mix = numpy.zeros(max((start + len(clip) for start, clip in clips), default=1))
    for start, clip in clips:
        mix[start : start + len(clip)] += clip
    return mix


def _settings(words, own):
    values = {**ANY_LAYER, **own}
    for word in words:
        name, _, value = word.partition("=")
        if name not in values:
            raise BakeError(f"'{name}' is not one of: {', '.join(values)}")
        values[name] = value
    return values


def _glide(text, count):
    """'200>800>400' slides through those frequencies, evenly to the ear."""
    stops = numpy.log([float(word) for word in text.split(">")])
    return numpy.exp(numpy.interp(numpy.linspace(0, len(stops) - 1, count), range(len(stops)), stops))


def _wave(kind, values, pitch, speed):
    seconds = float(values["time"]) / speed
    time = numpy.arange(round(seconds * RATE)) / RATE
    wobble = 1 + float(values["vibrato"]) * numpy.sin(2 * numpy.pi * float(values["rate"]) * time)
    samples = WAVES[kind](numpy.cumsum(_glide(values["freq"], len(time)) * wobble * pitch) / RATE)
    if values["cutoff"]:
        peak = numpy.abs(samples).max()
        samples = _low_pass(samples, _glide(values["cutoff"], len(time)) * pitch)
        samples *= peak / numpy.abs(samples).max()
    attack = max(float(values["attack"]) / speed, 1 / RATE)
    fade = numpy.clip((seconds - time) / max(seconds - attack, RELEASE), 0, 1) ** float(values["decay"])
    return samples * fade * numpy.minimum(time / attack, 1) * numpy.minimum((seconds - time) / RELEASE, 1)


def _low_pass(samples, cutoff):
    first = second = 0.0
    filtered = []
    for sample, share in zip(samples.tolist(), (1 - numpy.exp(-2 * numpy.pi * cutoff / RATE)).tolist()):
        first += share * (sample - first)
        second += share * (first - second)
        filtered.append(second)
    return numpy.array(filtered)
