#!/usr/bin/env python3
"""Plays candy levels through the driver, reading the board from `look` as a child sees it: each piece is a target
named by its kind and colour, at its place on the screen. It swaps the move that makes the longest line and goes on
until the level's end popup opens.

    tools/play/candy_player.py [--build build] [--levels 1 2 3] [--seeds 1 2 3]
"""

import argparse
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from app import ROOT, App, Failure, returning_child  # noqa: E402

LEVELS = ROOT / "content/candy/packages/candy/Levels"

COLOURS = ("Blue", "Green", "Orange", "Purple", "Red", "Yellow")
PIECES = "/Board/Pieces/"


def colour_of(name):
    for colour in COLOURS:
        if name.startswith(colour):
            return colour
    return None


def board_from(look):
    """The pieces by cell: {(column, row): (name, x, y)}, rows counted downwards."""
    pieces = [t for t in look["targets"] if PIECES in f"/{t['name']}"]
    if not pieces:
        return {}, 0
    xs = sorted({p["x"] for p in pieces})
    ys = sorted({p["y"] for p in pieces})
    steps = [b - a for a, b in zip(xs, xs[1:]) if b - a > 4] + [b - a for a, b in zip(ys, ys[1:]) if b - a > 4]
    cell = min(steps) if steps else 1
    left, top = xs[0], ys[0]
    grid = {}
    for p in pieces:
        key = (round((p["x"] - left) / cell), round((p["y"] - top) / cell))
        grid[key] = (p["name"].rsplit("/", 1)[-1], p["x"], p["y"])
    return grid, cell


def line_length(colours, cell):
    colour = colours.get(cell)
    if not colour:
        return 0
    best = 0
    for dx, dy in ((1, 0), (0, 1)):
        run = 1
        for sign in (1, -1):
            x, y = cell
            while colours.get((x + sign * dx, y + sign * dy)) == colour:
                run += 1
                x, y = x + sign * dx, y + sign * dy
        best = max(best, run)
    return best if best >= 3 else 0


def line_cells(colours, cell):
    """The cells of the lines through `cell`, when they are three or more."""
    colour, found = colours.get(cell), set()
    for dx, dy in ((1, 0), (0, 1)):
        run = [cell]
        for sign in (1, -1):
            x, y = cell
            while colour and colours.get((x + sign * dx, y + sign * dy)) == colour:
                x, y = x + sign * dx, y + sign * dy
                run.append((x, y))
        if len(run) >= 3:
            found.update(run)
    return found


class Sight:
    """What the child sees of a level beside its pieces: the goals' pictures, and the honey, ice and syrup on the cells,
    which the player counts off as its own lines cover them (what a cascade clears it does not follow)."""

    def __init__(self, level=None):
        self.colours, self.layers = set(), {}
        if level is None:
            return
        document = json.loads((LEVELS / f"{level}.json").read_text())
        for goal in document["goals"]:
            if goal["$type"].endswith("CollectCandyGoal"):
                self.colours.add(goal["candyType"])
        for index, tile in enumerate(document["tiles"]):
            layers = {"Honey": 1, "Ice": 1, "Syrup1": 1, "Syrup2": 2}.get(tile.get("elementType"), 0)
            if layers:
                self.layers[(index % document["width"], index // document["width"])] = layers

    def cleared(self, cells):
        for cell in cells:
            if self.layers.get(cell, 0) > 0:
                self.layers[cell] -= 1


SIGHT = Sight()


def worth(grid, colours, cells):
    """What a line is worth beside its length: blocks beside it break, collectables above it come down, overlays under
    it and candies that the goals ask for go, and lower lines stir more of the board."""
    value = 0.0
    for x, y in cells:
        if colours.get((x, y)) in SIGHT.colours:
            value += 1
        if SIGHT.layers.get((x, y), 0) > 0:
            value += 2
        for near in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if near in grid and grid[near][0] in ("Chocolate", "Marshmallow"):
                # Chocolate spreads when none breaks: it is worth breaking first.
                value += 3.5 if grid[near][0] == "Chocolate" else 3
        if any(grid.get((x, above), ("",))[0] in ("Cherry", "Watermelon") for above in range(y)):
            value += 2
        value += 0.05 * y
    return value


def shape_bonus(grid, colours, a, b, cells):
    """What a swap makes beyond a plain line: a corner or a cross of lines (a wrapped candy), a line of four or five
    (a striped candy, a colour bomb), and the specials already in the lines, which go off and clear more."""
    bonus = 0.0
    for cell in (a, b):
        mine = line_cells(colours, cell)
        rows = {y for _, y in mine}
        columns = {x for x, _ in mine}
        if len(rows) > 1 and len(columns) > 1:
            bonus += 2.5
    longest = max(line_length(colours, a), line_length(colours, b))
    bonus += {4: 1.5, 5: 4}.get(min(longest, 5), 0)
    bonus += sum(2 for cell in cells if any(kind in grid[cell][0] for kind in ("Striped", "Wrapped")))
    return bonus


def best_swap(grid, refused=()):
    colours = {key: colour_of(name) for key, (name, _, _) in grid.items()}
    best, chosen = 0, None
    for (x, y), (name, _, _) in grid.items():
        for other in ((x + 1, y), (x, y + 1)):
            if other not in grid or ((x, y), other) in refused:
                continue
            specials = [n for n in (name, grid[other][0]) if "Striped" in n or "Wrapped" in n or n == "ColorBomb"]
            if len(specials) == 2 or "ColorBomb" in (name, grid[other][0]):
                score = 10
            else:
                swapped = dict(colours)
                swapped[(x, y)], swapped[other] = colours[other], colours[(x, y)]
                score = max(line_length(swapped, (x, y)), line_length(swapped, other))
                if score:
                    cells = line_cells(swapped, (x, y)) | line_cells(swapped, other)
                    score += worth(grid, swapped, cells) + shape_bonus(grid, swapped, (x, y), other, cells)
            if score > best:
                best, chosen = score, ((x, y), other)
    return chosen


def ended(look):
    names = [t["name"] for t in look["targets"]]
    if any("/WinPopup/" in f"/{n}" for n in names):
        return "win"
    if any("/NoMovesOrTimePopup/" in f"/{n}" or "/LosePopup/" in f"/{n}" for n in names):
        return "loss"
    return None


def turns(app):
    """Plays the level on screen an exchange a turn, yielding after each, and answers its end once it comes."""
    # An exchange that input refused, as of a piece under ice, is not tried again on the same board.
    refused, last, swap = set(), None, None
    while not (result := ended(look := app.look())):
        grid, _ = board_from(look)
        names = sorted((cell, name) for cell, (name, _, _) in grid.items())
        if names != last:
            refused = set()
        elif swap:
            refused.add(swap)
        last = names
        swap = best_swap(grid, refused) if grid else None
        if swap:
            a, b = (grid[cell][1:] for cell in swap)
            app.drag(tuple(a), tuple(b), 6)
            colours = {key: colour_of(name) for key, (name, _, _) in grid.items()}
            colours[swap[0]], colours[swap[1]] = colours.get(swap[1]), colours.get(swap[0])
            SIGHT.cleared(line_cells(colours, swap[0]) | line_cells(colours, swap[1]))
        yield
    return result


def play_level(build, level, seed, size="1280x720"):
    global SIGHT
    SIGHT = Sight(level)
    store = returning_child()
    store["next_level"] = level
    with App(build, start="VizeRovir_GameScene", size=size, seed=seed, store=store) as app:
        app.step(3.5)
        playing = turns(app)
        for _ in range(400):
            try:
                next(playing)
            except StopIteration as end:
                return end.value
            app.step(1.2)
        raise Failure(f"level {level} never ended")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--levels", type=int, nargs="*", default=list(range(1, 31)))
    parser.add_argument("--seeds", type=int, nargs="*", default=[1, 2, 3])
    args = parser.parse_args()
    wins = 0
    for level in args.levels:
        for seed in args.seeds:
            result = play_level(args.build, level, seed)
            wins += result == "win"
            print(f"level {level} seed {seed}: {result}", flush=True)
    print(f"{wins} wins of {len(args.levels) * len(args.seeds)}")


if __name__ == "__main__":
    main()
