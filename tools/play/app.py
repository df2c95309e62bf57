"""The app, driven from Python through kelvaro-drive; see docs/driver.md."""

import argparse
import json
import os
import socket
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
NOW = "2025-03-15T10:00:00-03:00"
FRAME = 1 / 30


class Failure(Exception):
    """The app crashed, logged an error or did not do what was expected."""


# Scenes that are only ever loaded beside another one, as the world's wardrobe and its package preview are.
OVERLAYS = ("Metaverse_Clothes_Menu", "Metaverse_Clothes_Offer")


def scenes(build):
    """Every scene that a child can be in by itself. `--start` opens any scene, but a transition, a game's screen
    (which is named "_UI") and an overlay are only ever loaded beside the scene they serve: alone, they have nowhere to
    go. A developer's scene ("Dev_") is for looking at content and offers no way on."""
    names = subprocess.run([Path(build) / "kelvaro-drive", "--list-scenes"], capture_output=True, text=True, check=True)
    return [name for name in names.stdout.split() if "Load" not in name and not name.endswith("_UI")
            and name not in OVERLAYS and not name.startswith("Dev_")]


def returning_child(coins=0):
    """A store whose child is past every first-time screen."""
    profile = {"profile": {"wallet": {"Currencies": [{"Id": "standardCoin", "Funds": coins}]}}}
    user = {"hasSeenOnboarding": True, "hasAgreedToTermsOfUser": True, "applicationSpecificDataJson": json.dumps(profile)}
    return {"user": user, "NotificationPermissionReqest": 1,
            "MonthlyGiftRecord": {"RedeemedCoinsHistory": [{"dateTime": NOW, "coinAmount": 10000}]}}


def driving_options(doc):
    """The options of a script that drives one journey: the build, the window's size and a folder for its shots."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--shots", help="a folder for the shots")
    return parser


def free_port():
    """A UDP port on loopback that nothing holds now."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class App:
    """One child's device: a data folder that lasts over launches. Use it in a `with`."""

    def __init__(self, build, start=None, size="1280x720", seed=1, store=None, options=()):
        self.program = Path(build).resolve() / "kelvaro-drive"
        self._folder = tempfile.TemporaryDirectory(prefix="kelvaro-")
        self.home = Path(self._folder.name)
        self.data = self.home / "data"
        self.size = tuple(map(int, size.split("x")))
        # A relay of its own on loopback, so that apps driven side by side never meet in the shared world unless asked.
        relay = [] if "--world-server" in options else ["--world-server", f"127.0.0.1:{free_port()}"]
        self.options = ["--size", size, "--seed", str(seed), "--now", NOW, *relay, *options]
        self.process = None
        self.launch(start, store)

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        try:
            self.kill() if kind else self.close()
        finally:
            self._folder.cleanup()

    def launch(self, start=None, store=None):
        self.close()
        (self.home / "store.json").write_text(json.dumps(store or {}))
        command = [self.program, "--data-dir", self.data, "--store", self.home / "store.json", *self.options]
        # A home of its own keeps shared pictures out of the user's; the shader cache is the user's, as in real use.
        env = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        env.update(HOME=str(self.home), MESA_SHADER_CACHE_DIR=str(Path.home() / ".cache"))
        # As the sanitize test preset sets them, for a run by hand. Without the first, the leak check at exit now and
        # then misreads a block of dynamic TLS and crashes itself; leaks are still looked for.
        env.setdefault("ASAN_OPTIONS", "intercept_tls_get_addr=0")
        env.setdefault("LSAN_OPTIONS", f"suppressions={ROOT}/tests/support/leaks.supp:print_suppressions=0")
        with open(self.home / "log", "a") as log:
            self.process = subprocess.Popen(command + (["--start", start] if start else []), env=env, text=True,
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
        self.has_quit = False
        self.seconds = 0

    def close(self):
        process, self.process = self.process, None
        if process:
            process.communicate()
            if process.returncode:
                raise Failure(f"the app ended with status {process.returncode}\n{self.log_tail()}")

    def kill(self):
        process, self.process = self.process, None
        if process:
            process.kill()
            process.wait()

    def log_tail(self):
        return (self.home / "log").read_text(errors="replace")[-4000:]

    def ask(self, do, **fields):
        try:
            print(json.dumps({"do": do, **fields}), file=self.process.stdin, flush=True)
        except BrokenPipeError:
            pass
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"the app died during {do}\n{self.log_tail()}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise Failure(answer["error"])
        self.has_quit = answer.get("quit", False)
        return answer

    def step(self, seconds):
        self.seconds += seconds
        self.ask("step", seconds=seconds)

    def look(self):
        look = self.ask("look")
        if look["errors"]:
            raise Failure(f"the app logged {look['errors'][:3]} in {look['scenes']}")
        return look

    def wait_until(self, what, condition, seconds=30):
        deadline = self.seconds + seconds
        while not (found := condition(look := self.look())):
            if self.seconds > deadline or self.has_quit:
                raise Failure(f"waited in vain for {what} in {look['scenes']}: {[t['name'] for t in look['targets']]}")
            self.step(0.2)
        return found

    def find(self, wanted, look=None):
        """The first target with this text, or whose path ends so."""
        targets = (look or self.look())["targets"]
        return next((t for t in targets if t["text"] == wanted or f"/{t['name']}".endswith(f"/{wanted}")), None)

    def tap(self, wanted):
        self.wait_until(wanted, lambda look: self.find(wanted, look))
        self.step(0.6)  # It may still be sliding in.
        target = self.wait_until(wanted, lambda look: self.find(wanted, look))
        self.tap_at(target["x"], target["y"])

    def tap_at(self, x, y):
        self.drag((x, y), (x, y), 0)

    def drag(self, start, end, frames=9):
        self.touch("down", start)
        for frame in range(1, frames + 1):
            self.touch("move", [a + (b - a) * frame / frames for a, b in zip(start, end)])
        self.touch("up", end)

    def touch(self, phase, point, finger=0):
        self.ask("touch", phase=phase, x=point[0], y=point[1], finger=finger)
        self.step(FRAME)

    def press(self, key):
        self.ask("key", name=key)
        self.step(2 * FRAME)

    def coins(self):
        """The stored balance; 0 before anything is saved."""
        def funds(value):
            if isinstance(value, str) and value.startswith("{"):
                return funds(json.loads(value))
            if isinstance(value, dict) and "Funds" in value:
                return value["Funds"]
            members = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
            return sum(map(funds, members))
        return funds(self.ask("stored", key="user")["value"])

    def megabytes(self, figure="VmRSS"):
        """Resident memory now; or at its peak, with "VmHWM"."""
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(status.split(figure + ":")[1].split()[0]) / 1024
