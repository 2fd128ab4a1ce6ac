#!/usr/bin/env python3
"""Replays the winning run of every mission (assets/solutions/*.txt) and checks that the game won it.

Each puzzle is played on a data folder of its own; the campaign is played in order on one data folder,
so that each mission continues the city the run before it left behind, as a player's campaign does.
After every run the files the game wrote must show the win:
  - the run exits with 0, and the table its script dumps while the result panel is up reads
    "MISSION COMPLETED";
  - campaign mission N: the progress file's first item is N + 1, and the continuation file
    mission<N + 1>.dat holds the city with game mode N + 1 (mission 10 writes none); where the next
    mission continues the city, that file is byte for byte the one shipped beside the runs, which the
    game's SHOW SOLUTION starts the next run from;
  - puzzle N: the progress file marks puzzle N solved;
  - the game as the run has it when the result panel shows is byte for byte the one shipped beside the
    run (<name>-won.sav), which the game's hints read what the run builds from.
With --update the files shipped beside the runs (the continuation files and the won games) are written
from the runs instead of compared: after the runs changed (`make plan-solutions`).
Prints one line a mission: the game's date at the win, the virtual time of the run up to the win
(the front end's second included), and the wall time of the run. Exits 1 when any mission is not won.

Usage: replay.py [--game build/varnholt] [--assets assets] [--solutions assets/solutions] [--won-caption TEXT]
                 [--update]
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# The result panel's caption of a win, in the language the game is played in (--won-caption).
WON = "MISSION COMPLETED"
UPDATE = False  # --update: write the files shipped beside the runs instead of comparing them
ROOT = os.path.dirname(os.path.dirname(HERE))


def read_progress(data):
    path = os.path.join(data, "config.dat")
    if not os.path.exists(path):
        return None
    with open(path, newline="") as f:
        return [int(v) for v in f.read().strip().split(",")]


def game_time_ms(script):
    """Virtual time of the run, front end included, up to the table dumped under the result panel."""
    ms = 0
    with open(script) as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "wait":
                ms += int(words[1])
            elif words[:2] == ["dump-ui", "result.txt"]:
                return ms
    return None


def play(game, assets, script, data, work):
    """Plays the run, writing the game where the run reads the result panel (won.sav in `work`)."""
    with open(script) as f:
        text = f.read()
    played = os.path.join(work, "played.txt")
    with open(played, "w") as f:
        f.write(text.replace("\ndump-ui result.txt\n", f"\nsave {os.path.join(work, 'won.sav')}\ndump-ui result.txt\n", 1))
    started = time.time()
    r = subprocess.run([game, "--headless", "--seed", "1", "--data-dir", data, "--assets", assets,
                        "--script", played], cwd=work, capture_output=True, text=True)
    wall = time.time() - started
    result = {}
    path = os.path.join(work, "result.txt")
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                result[parts[0]] = parts[1:]
        os.remove(path)
    return r, wall, result


def same_as_shipped(made, shipped):
    """Faults when the run's file is not the shipped one (with --update: the shipped one is rewritten)."""
    if UPDATE:
        shutil.copyfile(made, shipped)
        return []
    if not os.path.exists(made):
        return [f"the run wrote no file to compare with {os.path.basename(shipped)}"]
    if not os.path.exists(shipped) or not filecmp.cmp(made, shipped, shallow=False):
        return [f"{os.path.basename(shipped)} is not the file the run writes"]
    return []


def check_mission(name, game, assets, script, data, work):
    """Plays one mission; returns (faults, date, wall seconds)."""
    faults = []
    before = read_progress(data)
    r, wall, result = play(game, assets, script, data, work)
    if r.returncode != 0:
        faults.append(f"the run exited {r.returncode}: {r.stderr.strip()}")
    verdict = result.get("mscomplbl", ["0"] * 6)
    if verdict[0] != "1" or verdict[5] != WON:
        faults.append(f"the result panel is not up with {WON} when the script looks "
                      f"(shown {verdict[0]}, {verdict[5]!r})")
    date = result.get("tarih", ["", "", "", "", "", "?"])[5].replace("Date: ", "")
    won = os.path.join(work, "won.sav")
    faults += same_as_shipped(won, os.path.join(os.path.dirname(script), f"{name}-won.sav"))
    if os.path.exists(won):
        os.remove(won)
    progress = read_progress(data)
    n = int(name[-2:])
    if name.startswith("campaign"):
        if progress is None or progress[0] != n + 1:
            faults.append(f"the progress file holds {progress}, not campaign progress {n + 1}")
        if n < 10:
            cont = os.path.join(data, f"mission{n + 1}.dat")
            if not os.path.exists(cont):
                faults.append(f"no continuation file mission{n + 1}.dat")
            else:
                with open(cont, newline="") as f:
                    mode = f.readline().split(",")[0]
                if float(mode or 0) != n + 1:
                    faults.append(f"mission{n + 1}.dat holds game mode {mode}, not {n + 1}")
                shipped = os.path.join(os.path.dirname(script), f"mission{n + 1}.dat")
                if os.path.exists(shipped):
                    faults += same_as_shipped(cont, shipped)
    else:
        if progress is None or progress[n] != 1:
            faults.append(f"the progress file holds {progress}: puzzle {n} is not marked solved")
        if before is not None and progress is not None and progress[0] != before[0]:
            faults.append("a puzzle changed the campaign progress")
    return faults, date, wall


def main(argv):
    global WON, UPDATE
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "varnholt"))
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--solutions", default=os.path.join(ROOT, "assets", "solutions"))
    ap.add_argument("--won-caption", default="MISSION COMPLETED", help="the result panel's caption of a win, when the game "
                    "is played in another language than English")
    ap.add_argument("--update", action="store_true", help="write the files shipped beside the runs from them")
    args = ap.parse_args(argv)
    WON = args.won_caption
    UPDATE = args.update
    game, assets = os.path.abspath(args.game), os.path.abspath(args.assets)
    names = [f"campaign{n:02d}" for n in range(1, 11)] + [f"puzzle{n:02d}" for n in range(1, 11)]
    lost = []
    work = tempfile.mkdtemp(prefix="varnholt-solutions-")
    try:
        campaign_data = os.path.join(work, "campaign")
        os.mkdir(campaign_data)
        print(f"{'mission':<12}{'won on':>10}{'game time':>12}{'wall time':>11}")
        for name in names:
            script = os.path.join(args.solutions, name + ".txt")
            if name.startswith("campaign"):
                data = campaign_data
            else:
                data = os.path.join(work, name)
                os.mkdir(data)
            if not os.path.exists(script):
                print(f"{name:<12}  no winning run in {os.path.relpath(script)}")
                lost.append(name)
                continue
            faults, date, wall = check_mission(name, game, assets, os.path.abspath(script), data, work)
            ms = game_time_ms(script)
            game_time = f"{ms / 1000:.0f} s" if ms is not None else "?"
            if faults:
                date = game_time = "not won"
            print(f"{name:<12}{date:>10}{game_time:>12}{wall:>10.2f}s", flush=True)
            for fault in faults:
                print(f"    {fault}")
            if faults:
                lost.append(name)
    finally:
        shutil.rmtree(work)
    if lost:
        print(f"not won: {', '.join(lost)}")
        return 1
    print("all missions won")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
