#!/usr/bin/env python3
"""Writes assets/solutions/: a headless script that wins each campaign mission and each puzzle.

Each mission has a plan below: the town it lays out and when, in the game's own terms (tiles, tools, the
tax rate, the people it waits for). The player (player.py) turns a plan into script lines and watches the
game play them, so that every wait ends on what the game really shows. Campaign mission N > 1 starts from
the data folder that the script of mission N - 1 leaves behind, so the campaign is planned in order.

Usage: plan.py [--game build/varnholt] [--assets assets] [--out assets/solutions] [MISSION ...]
       (MISSION as campaign03 or puzzle07; all twenty when none is named)
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from player import Player  # noqa: E402
import importlib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


# Each module holds plans for some missions, as functions named after them (campaign01, puzzle07 ...).
PLAN_MODULES = ["puzzles", "campaign_part1", "campaign_part2", "campaign_part3", "campaign_part4"]


def plans():
    found = {}
    for name in PLAN_MODULES:
        try:
            module = importlib.import_module(name)
        except ModuleNotFoundError as e:
            if e.name != name:
                raise
            continue
        found.update({k: v for k, v in vars(module).items() if k.startswith(("campaign", "puzzle"))
                      and callable(v) and k[-2:].isdigit()})
    return found


def mission_names():
    return [f"campaign{n:02d}" for n in range(1, 11)] + [f"puzzle{n:02d}" for n in range(1, 11)]


# The campaign missions that found a new city: the ones before them leave nothing but the progress.
NEW_CITIES = (1, 4, 7, 9)


def data_before(name, game, assets, out):
    """The data folder a mission starts from: empty for a puzzle and the first campaign mission. For a
    later campaign mission, the folder that the committed scripts of the campaign leave behind: the
    progress file as the last mission that founded a new city finds it, then that mission and the ones
    after it played in order (only those shape the city that the mission continues)."""
    folder = tempfile.mkdtemp(prefix="varnholt-plan-")
    data = os.path.join(folder, "data")
    os.mkdir(data)
    if name.startswith("campaign"):
        n = int(name[-2:])
        first = max(c for c in NEW_CITIES if c <= n)
        if first > 1:
            with open(os.path.join(data, "config.dat"), "w", newline="") as f:
                f.write(",".join([str(first)] + ["0"] * 10) + "\r\n")
        for m in range(first, n):
            script = os.path.join(out, f"campaign{m:02d}.txt")
            r = subprocess.run([game, "--headless", "--seed", "1", "--data-dir", data, "--assets", assets,
                                "--script", script], cwd=folder, capture_output=True, text=True)
            if r.returncode != 0:
                raise RuntimeError(f"{script} failed: {r.stderr.strip()}")
    return folder, data


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "varnholt"))
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "solutions"))
    ap.add_argument("missions", nargs="*")
    args = ap.parse_args(argv)
    names = args.missions or mission_names()
    os.makedirs(args.out, exist_ok=True)
    for name in names:
        plan = plans()[name]
        folder, data = data_before(name, args.game, args.assets, args.out)
        try:
            started = time.time()
            p = Player(args.game, args.assets, data)
            plan(p)
            header = [f"{name}: {' '.join(plan.__doc__.split())}",
                      "Written by tools/solutions/plan.py; replayed by `make solutions`.",
                      f"The game judges the mission won on {p.win_at[0]}, {p.win_at[1] / 1000:.1f} s "
                      "of game time after the window opened."]
            with open(os.path.join(args.out, name + ".txt"), "w") as f:
                f.write(p.script(header))
            print(f"{name}: won, {p.win_at[0]}, planned in {time.time() - started:.1f} s", flush=True)
        finally:
            shutil.rmtree(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
