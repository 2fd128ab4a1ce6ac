#!/usr/bin/env python3
"""Takes over every mission's proven winning run part way and wins the mission from there.

For each run in the solutions folder, on a data folder of the player's own:
  1. the proven run plays headless as `make solutions` plays it, and writes the game at the moment of
     taking over (one month of game time after its game window opened, or half way to its win when it
     wins sooner): the expected state;
  2. a player's session gets to the mission as the proven run does, asks for SHOW SOLUTION (on the
     briefing of a campaign mission; in the game menu of a puzzle, which opens without one), lets the
     solution play to that moment, presses T to take over and writes the game: it must be the same file,
     byte for byte;
  3. the same session then types in the rest of the proven run as the player's own input: the game must
     judge the mission won and write the win into the player's progress file.
The player's session runs with another seed than the proven run's: the solution brings its own.
Exits 1 when any mission fails.

Usage: take_over.py [--game build/varnholt] [--assets assets] [--solutions assets/solutions] [MISSION ...]
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from replay import WON, read_progress  # noqa: E402  (the winning runs' own reader and win caption)
ROOT = os.path.dirname(os.path.dirname(HERE))
MONTH_MS = 31000  # a month of game time at the normal speed: 30 ticks of the monthly timer, and one more
BRIEFING_SOLUTION = "580 105"  # SHOW SOLUTION on the campaign's briefing
GAME_MENU = "712 529"
MENU_SOLUTION = "358 442"  # SHOW SOLUTION in the game menu


def commands(path):
    with open(path) as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]


def run(game, assets, data, lines, work, seed):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    return subprocess.run([game, "--headless", "--seed", str(seed), "--data-dir", data, "--assets", assets,
                           "--script", script], cwd=work, capture_output=True, text=True)


def player_folder(path, campaign, n):
    """A data folder whose progress opens the mission: the campaign's up to mission N."""
    os.mkdir(path)
    if campaign:
        with open(os.path.join(path, "config.dat"), "w") as f:
            f.write(",".join([str(n)] + ["0"] * 10) + "\n")
    return path


def game_open(game, assets, lines, work, campaign, n):
    """Whether the game window is open once the commands have played."""
    data = player_folder(tempfile.mkdtemp(dir=work) + "/data", campaign, n)
    dump = os.path.join(work, "opened.txt")
    run(game, assets, data, lines + [f"dump-ui {dump}"], work, 1)
    with open(dump) as f:
        return any(row.startswith("topbar\t") for row in f)


def opening(game, assets, lines, work, campaign, n):
    """The click that opens the game window (its index), and how long after it the window opens, found
    by playing the run up to each click and then up to each moment after it."""
    longest = 2000
    for i, line in enumerate(lines):
        if not line.startswith("click") or not game_open(game, assets, lines[:i + 1] + [f"wait {longest}"], work,
                                                         campaign, n):
            continue
        shut, open_ = -1, longest
        while open_ - shut > 1:
            mid = (shut + open_) // 2
            if game_open(game, assets, lines[:i + 1] + [f"wait {mid}"], work, campaign, n):
                open_ = mid
            else:
                shut = mid
        return i, open_
    raise RuntimeError("no click opens the game window")


def time_at(lines, upto):
    return sum(int(l.split()[1]) for l in lines[:upto] if l.startswith("wait "))


def split_at(lines, start, at):
    """The commands from `start` on, split where the game clock (counted from `start`) reaches `at`:
    (before, after), a wait cut in two where the moment falls inside it."""
    clock = 0
    for i in range(start, len(lines)):
        if lines[i].startswith("wait "):
            ms = int(lines[i].split()[1])
            if clock + ms > at:
                return lines[start:i] + [f"wait {at - clock}"], [f"wait {clock + ms - at}"] + lines[i + 1:]
            clock += ms
    raise RuntimeError("the run ends before the moment of taking over")


def check(name, game, assets, solutions, work):
    lines = commands(os.path.join(solutions, name + ".txt"))
    n, campaign = int(name[-2:]), name.startswith("campaign")
    opened, delay = opening(game, assets, lines, work, campaign, n)
    won_at = next(i for i, l in enumerate(lines) if l.startswith("dump-ui"))
    run_ms = time_at(lines, won_at) - time_at(lines, opened + 1) - delay
    at = min(MONTH_MS, run_ms // 2)
    before, after = split_at(lines, opened + 1, delay + at)
    faults = []

    # The proven run, as make solutions plays it, written at the moment.
    proven = player_folder(os.path.join(work, "proven"), campaign, n)
    if campaign:
        cont = os.path.join(solutions, f"mission{n}.dat")
        if os.path.exists(cont):
            shutil.copy(cont, proven)
    expected = os.path.join(work, "expected.sav")
    r = run(game, assets, proven, lines[:opened + 1] + before + [f"save {expected}"], work, 1)
    if r.returncode != 0:
        return [f"the proven run failed: {r.stderr.strip()}"]

    # The player: to the mission, SHOW SOLUTION, take over at the moment, then the rest by hand.
    player = player_folder(os.path.join(work, "player"), campaign, n)
    if campaign:
        ask = lines[:opened] + [f"click {BRIEFING_SOLUTION}"]
    else:
        ask = lines[:opened + 1] + ["wait 600", f"click {GAME_MENU}", "wait 100", f"click {MENU_SOLUTION}"]
    taken = os.path.join(work, "taken.sav")
    result = os.path.join(work, "result.txt")
    r = run(game, assets, player, ask + [f"wait {at}", "key T", f"save {taken}"] + after, work, 5)
    if r.returncode != 0:
        return [f"the player's session failed: {r.stderr.strip()}"]
    if not filecmp.cmp(expected, taken, shallow=False):
        faults.append(f"the game taken over at {at / 1000:.1f} s is not the proven run's game then")
    verdict = {}
    if os.path.exists(result):
        with open(result) as f:
            verdict = {row.split("\t")[0]: row.rstrip("\n").split("\t") for row in f}
    shown = verdict.get("mscomplbl", [""] * 7)
    if shown[1] != "1" or shown[6] != WON:
        faults.append(f"the rest of the run typed in did not win ({shown[6]!r})")
    stored = read_progress(player) or [0] * 11
    if campaign and stored[0] != n + 1:
        faults.append(f"the player's progress holds {stored[0]}, not {n + 1}")
    if not campaign and stored[n] != 1:
        faults.append(f"the player's progress does not mark puzzle {n} solved")
    return faults


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "varnholt"))
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--solutions", default=os.path.join(ROOT, "assets", "solutions"))
    ap.add_argument("missions", nargs="*", help="campaign01 .. puzzle10; every one when none is named")
    args = ap.parse_args(argv)
    game, assets = os.path.abspath(args.game), os.path.abspath(args.assets)
    names = args.missions or [f"campaign{n:02d}" for n in range(1, 11)] + [f"puzzle{n:02d}" for n in range(1, 11)]
    failed = []
    for name in names:
        work = tempfile.mkdtemp(prefix="varnholt-take-over-")
        try:
            faults = check(name, game, assets, os.path.abspath(args.solutions), work)
        finally:
            shutil.rmtree(work)
        print(f"{name}: {'taken over and won' if not faults else 'FAILED'}", flush=True)
        for fault in faults:
            print(f"    {fault}")
        if faults:
            failed.append(name)
    if failed:
        print(f"failed: {', '.join(failed)}")
        return 1
    print("every mission taken over and won")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
