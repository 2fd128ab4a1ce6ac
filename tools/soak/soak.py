#!/usr/bin/env python3
"""`make soak`: the seeded random player plays a long headless game while its memory is watched.

Writes the player's script, runs the game in the background on it, samples the game's resident memory
(VmRSS) all the while, then checks every saved game the script wrote and prints a summary. Exits 1 when
the game fails, a save breaks a rule, or the resident memory grows after the first game year by more
than the allowed amount.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_save  # noqa: E402


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def run_game(args, work, plan):
    """Runs the game on the script; returns its exit code, its error output and the (month, KiB) samples.
    A sample's month is that of the newest save written by then."""
    saves = plan["saves"]
    command = [args.game, "--headless", "--seed", str(args.seed), "--data-dir", os.path.join(work, "data"),
               "--script", os.path.join(work, "script.txt")]
    if args.assets:
        command += ["--assets", args.assets]
    err_path = os.path.join(work, "stderr.txt")
    with open(err_path, "w") as err:
        game = subprocess.Popen(command, cwd=work, stdout=subprocess.DEVNULL, stderr=err)
        samples = []
        done = 0
        month = 0
        while game.poll() is None:
            while done < len(saves) and os.path.exists(os.path.join(work, saves[done]["file"])):
                month = saves[done]["month"]
                done += 1
            kib = rss_kib(game.pid)
            if kib is not None:
                samples.append((month, kib))
            time.sleep(args.sample_seconds)
        code = game.wait()
    with open(err_path) as err:
        return code, err.read(), samples


def memory_curve(samples):
    """Resident memory of the first game year, of the last, and how far the last year rose above the
    highest point of the first half of the run.

    The game decodes each picture when something first draws it and a campaign window holds more than
    open play, so memory may step up early on as the town first shows a kind of building; a leak instead
    keeps growing. The first half (at least the first year) is therefore the baseline, sampled densely
    enough that one missed peak does not set it low."""
    if not samples:
        return None
    last_month = samples[-1][0]
    half = max(12, last_month // 2)
    first_year = [kib for month, kib in samples if month < 12] or [samples[0][1]]
    early = [kib for month, kib in samples if month < half] or first_year
    last_year = [kib for month, kib in samples if month >= max(12, last_month - 11)]
    base = max(early)
    return {"first_year": max(first_year), "last_year": max(last_year) if last_year else base,
            "growth": (max(last_year) - base) if last_year else 0, "samples": len(samples)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", default="")
    parser.add_argument("--years", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-growth-kib", type=int, default=512)
    parser.add_argument("--sample-seconds", type=float, default=0.005)
    parser.add_argument("--work", default="", help="keep the run's files here instead of a temporary folder")
    parser.add_argument("--keep-saves", action="store_true", help="leave the checked saves in the work folder")
    args = parser.parse_args()
    # The game runs in the work folder, where the script's saves land.
    args.game = os.path.abspath(args.game)
    args.assets = os.path.abspath(args.assets) if args.assets else ""

    temporary = None
    work = args.work
    if not work:
        temporary = tempfile.TemporaryDirectory(prefix="varnholt-soak-")
        work = temporary.name
    work = os.path.abspath(work)
    os.makedirs(work, exist_ok=True)
    script, plan_path = os.path.join(work, "script.txt"), os.path.join(work, "plan.json")
    subprocess.run([sys.executable, os.path.join(HERE, "player.py"), "--seed", str(args.seed), "--years",
                    str(args.years), "--ui", os.path.join(HERE, "ui.json"), "--script", script, "--plan",
                    plan_path], check=True)
    with open(plan_path) as f:
        plan = json.load(f)

    started = time.monotonic()
    code, errors, samples = run_game(args, work, plan)
    seconds = time.monotonic() - started

    failures = []
    if code != 0:
        failures.append(f"the game exited with {code}: {errors.strip()[-2000:]}")
    checked = 0
    for save in plan["saves"]:
        path = os.path.join(work, save["file"])
        if not os.path.exists(path):
            if code == 0:
                failures.append(f"{save['file']} was not written")
            continue
        with open(path, newline="") as f:
            faults = check_save.check_text(f.read())
        checked += 1
        failures += [f"{save['file']} ({save['game']}, month {save['month']}): {fault}" for fault in faults]
        if not args.keep_saves:
            os.remove(path)  # a century of saves would fill a small disk

    curve = memory_curve(samples)
    if curve is None:
        failures.append("no memory sample was taken")
    elif curve["growth"] > args.max_growth_kib:
        failures.append(f"resident memory grew by {curve['growth']} KiB in the last game year over the first half "
                        f"(allowed {args.max_growth_kib} KiB)")

    print(f"soak: seed {args.seed}, {plan['months'] / 12:.1f} game years played in {seconds:.1f} s")
    print(f"soak: {plan['actions']} actions, {checked} saves checked, {plan['loads']} loads")
    if curve:
        print(f"soak: resident memory first year {curve['first_year']} KiB, last year {curve['last_year']} KiB, "
              f"max growth {curve['growth']} KiB ({curve['samples']} samples)")
    for failure in failures[:50]:
        print(f"soak: FAIL {failure}")
    if len(failures) > 50:
        print(f"soak: ... and {len(failures) - 50} more")
    print("soak: ok" if not failures else f"soak: {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
