"""Runs each expensive step once. Results are named by what went into them, so all checkouts share them."""

import fcntl
import functools
import hashlib
import os
import shutil
import subprocess
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import places

FOLDER = places.CACHE / "bake"
DAY = 24 * 60 * 60
KEPT_UNUSED = 14 * DAY


class BakeError(Exception):
    """Something that the author of a source can mend."""


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


@functools.cache
def code_version(path):
    return digest(Path(path).read_bytes())


def cached(make, *inputs):
    """Returns the folder that `make(folder)` filled for these inputs.

    The text of the module that defines `make` counts as an input. A result appears whole or not at all, and
    whoever wants one that is being made waits for it.
    """
    key = digest(code_version(make.__code__.co_filename), make.__qualname__, inputs)
    result = FOLDER / key[:2] / key
    if not result.is_dir():
        result.parent.mkdir(parents=True, exist_ok=True)
        with open(result.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not result.is_dir():
                scratch = result.with_suffix(".making")
                shutil.rmtree(scratch, ignore_errors=True)
                scratch.mkdir()
                make(scratch)
                scratch.rename(result)
    os.utime(result)
    return result


def prune():
    """Once a day, drops the results that no bake has used for a while."""
    marker = FOLDER / "pruned"
    now = time.time()
    if not FOLDER.is_dir() or (marker.exists() and now - marker.stat().st_mtime < DAY):
        return
    marker.touch()
    for lock in FOLDER.glob("*/*.lock"):
        result = lock.with_suffix("")
        if now - (result if result.exists() else lock).stat().st_mtime > KEPT_UNUSED:
            shutil.rmtree(result, ignore_errors=True)
            shutil.rmtree(lock.with_suffix(".making"), ignore_errors=True)
            lock.unlink(missing_ok=True)


def run(*command, stdin=b"", **options):
    """Runs a tool and returns what it printed."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, **options)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; run tools/setup/install") from None
    if done.returncode != 0:
        raise BakeError((done.stderr or done.stdout).decode(errors="replace").strip() or f"{command[0]} failed")
    return done.stdout


def for_each(work, items):
    """Maps in parallel, then reports every item that failed, each under its name."""
    failures = []

    def attempt(item):
        try:
            return work(item)
        except (BakeError, ValueError) as error:
            failures.append(f"{item}: error: {error}")
        except Exception as error:
            failures.append(f"{item}: error: {type(error).__name__}: {error}")

    # The time goes into other programs, numpy and zlib, so threads are enough.
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        results = list(pool.map(attempt, items))
    if failures:
        raise BakeError("\n".join(sorted(failures)))
    return results
