"""Plays ABC notation into samples."""

import re
import struct
import sys
import tempfile
from pathlib import Path

import numpy

from .cache import BakeError, run

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
DEFAULT_BEAT_MICROSECONDS = 500_000
META, SET_TEMPO = 0xFF, 0x51


def play(text, name):
    """Returns stereo samples, with the ring of the last notes, and how many of them the written bars last."""
    if not re.search(r"^X:", text, re.M):
        text = "X:1\n" + text
    with tempfile.TemporaryDirectory() as scratch:
        tune, midi, sound = (Path(scratch, file) for file in ("tune.abc", "tune.mid", "tune.raw"))
        # A blank line would end the tune without a word.
        tune.write_text("\n".join(line.strip() or "%" for line in text.splitlines()) + "\n")
        report = run("abc2midi", tune, "-o", midi).decode(errors="replace").splitlines()
        errors = [line for line in report if line.startswith("Error")]
        if errors or not midi.exists():
            raise BakeError("\n".join(errors or report))
        for line in report:
            if line.startswith("Warning") and " units " in line:
                print(f"{name}: {line}", file=sys.stderr)
        data = midi.read_bytes()
        seconds = _duration(data)
        run("fluidsynth", "-niq", "-g", 0.5, "-r", RATE, "-O", "float", "-T", "raw", "-F", sound, SOUND_FONT, midi)
        return numpy.fromfile(sound, numpy.float32).reshape(-1, 2), round(seconds * RATE)


def fold(samples, length):
    """Lays whatever rings on after `length` over the start, so that the clip loops without a seam."""
    padded = numpy.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def _duration(midi):
    ticks_per_beat = struct.unpack_from(">H", midi, 12)[0]
    tempos, end, position = [], 0, 14
    while position < len(midi):
        size = struct.unpack_from(">I", midi, position + 4)[0]
        end = max(end, _read_track(midi[position + 8 : position + 8 + size], tempos))
        position += 8 + size
    # Tracks end a few ticks late; the bars end on a sixteenth.
    sixteenth = ticks_per_beat // 4
    end = round(end / sixteenth) * sixteenth
    microseconds, tick, tempo = 0, 0, DEFAULT_BEAT_MICROSECONDS
    for change, next_tempo in sorted(tempos, key=lambda item: item[0]) + [(end, None)]:
        microseconds += (change - tick) * tempo / ticks_per_beat
        tick, tempo = change, next_tempo
    return microseconds / 1e6


def _read_track(track, tempos):
    """Returns the track's last tick, and adds its (tick, tempo) changes to `tempos`."""
    stream = iter(track)

    def quantity():
        value = 0
        for byte in stream:
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                return value
        return None

    tick = 0
    while (wait := quantity()) is not None:
        tick += wait
        status = next(stream)
        if status == META:
            kind = next(stream)
            data = bytes(next(stream) for _ in range(quantity()))
            if kind == SET_TEMPO:
                tempos.append((tick, int.from_bytes(data, "big")))
        else:
            # abc2midi always writes the status byte. Program and pressure changes carry one value, the rest two.
            for _ in range(1 if status >> 4 in (0xC, 0xD) else 2):
                next(stream)
    return tick
