#!/usr/bin/env python3
"""The translations' check on what the game draws. Plays, headless and in one language, every golden run
(tests/golden/*/script.txt: the demonstration to its end, a won puzzle and campaign mission, saving and
loading ...; the saved games and data files they write must be the English run's bytes), the tour of
the front end's pages, panels and dialogs (tools/po/tour*.txt) and every winning run (assets/solutions,
through tools/solutions/replay.py), with the text audit on (VARNHOLT_TEXT_AUDIT: the game writes every
text it draws and whether it shows whole). Fails on a text cut or wider than its box, on a character the
font does not have, and on a text left in English: for the pseudo-language one without its brackets, for
a real language one that reads as an English text of the template whose translation differs. The
player's own words (saved games' names, a name typed) and names (keys, languages) are not judged.

Usage: drawn_check.py --game BUILD/varnholt --source DIR --language LANG [--no-solutions]
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pseudo import entries, pseudo as make_pseudo  # noqa: E402


def run_script(game, source, script, data_before, env, work):
    os.makedirs(os.path.join(work, "data"), exist_ok=True)
    if data_before and os.path.isdir(data_before):
        shutil.copytree(data_before, os.path.join(work, "data"), dirs_exist_ok=True)
    shutil.copy(script, os.path.join(work, "script.txt"))
    result = subprocess.run([game, "--headless", "--seed", "1", "--data-dir", os.path.join(work, "data"),
                             "--config-dir", os.path.join(work, "config"), "--assets",
                             os.path.join(source, "assets"), "--script", os.path.join(work, "script.txt")],
                            cwd=work, env=env, capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        print(result.stdout + result.stderr, file=sys.stderr)
        raise SystemExit(f"{script}: the game exited {result.returncode}")


# Widgets whose texts are names, not words: the keys as SDL names them (and the options file writes
# them), and the languages, each in its own.
NAMES = ("keyname(", "optlanguage")


def same_files(expected, work):
    """Saved games, progress and continuation files are the same bytes in every language."""
    faults = []
    for dirpath, _, files in os.walk(expected):
        for f in files:
            if not f.endswith((".sav", ".dat")):
                continue
            rel = os.path.relpath(os.path.join(dirpath, f), expected)
            made = os.path.join(work, rel)
            if not os.path.exists(made) or open(made, "rb").read() != open(os.path.join(dirpath, f), "rb").read():
                faults.append(f"not the English run's bytes: {os.path.basename(os.path.dirname(expected))}/{rel}")
    return faults


def english_texts(template):
    """The English texts of the template, both forms of a plural."""
    lines = open(template, encoding="utf-8").readlines()
    return [t for msgid, plural in entries(lines) for t in (msgid, plural) if t]


def translations(po):
    """msgid -> msgstr of a real language's catalogue (its first form for a plural)."""
    found = {}
    out = subprocess.run(["msgcat", "--no-wrap", po], capture_output=True, text=True, check=True).stdout
    msgid = None
    for line in out.splitlines():
        m = re.match(r'^msgid "(.*)"$', line)
        if m:
            msgid = m.group(1)
        m = re.match(r'^msgstr(?:\[0\])? "(.*)"$', line)
        if m and msgid is not None:
            found[msgid] = m.group(1)
            msgid = None
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--language", required=True)
    parser.add_argument("--no-solutions", action="store_true")
    args = parser.parse_args()
    game = os.path.abspath(args.game)
    source = os.path.abspath(args.source)
    pseudo = args.language.endswith("@pseudo")
    with tempfile.TemporaryDirectory() as tmp:
        audit = os.path.join(tmp, "audit.txt")
        env = dict(os.environ)
        # The C locale, where gettext alone would not translate: the game must choose the language anyway.
        env.update({"LANGUAGE": args.language, "LC_ALL": "C", "LANG": "C", "VARNHOLT_TEXT_AUDIT": audit})
        scripts = sorted(glob.glob(os.path.join(source, "tests/golden/*/script.txt")))
        scripts += sorted(glob.glob(os.path.join(source, "tools/po/tour*.txt")))
        faults = []
        for n, script in enumerate(scripts):
            data_before = os.path.join(os.path.dirname(script), "data-before")
            work = os.path.join(tmp, f"run{n}")
            run_script(game, source, script, data_before, env, work)
            faults += same_files(os.path.join(os.path.dirname(script), "expected"), work)
        if not args.no_solutions:
            won = "MISSION COMPLETED"
            po = os.path.join(source, "po", args.language + ".po")
            won = make_pseudo(won) if pseudo else translations(po).get(won, won) if os.path.exists(po) else won
            subprocess.run([sys.executable, os.path.join(source, "tools/solutions/replay.py"), "--game", game,
                            "--assets", os.path.join(source, "assets"), "--won-caption", won], cwd=source,
                           env=env, check=True, stdout=subprocess.DEVNULL)
        drawn = set()
        for line in open(audit, encoding="utf-8", errors="replace"):
            parts = line.rstrip("\n").split("\t", 2)
            if len(parts) == 3:
                drawn.add(tuple(parts))
    english = english_texts(os.path.join(source, "po/varnholt.pot"))
    po = os.path.join(source, "po", args.language + ".po")
    translated = translations(po) if not pseudo and os.path.exists(po) else {}
    for fit, what, text in sorted(drawn):
        if what == "player":
            continue
        if fit == "cut":
            faults.append(f"cut: {what}: {text!r}")
        elif fit == "glyph":
            faults.append(f"a character the font does not have: {what}: {text!r}")
        if not re.search(r"[^\W\d_]", text) or what.startswith(NAMES):
            continue  # figures and signs only, or names
        if pseudo:
            if "[" not in text and len(text.strip()) > 1:
                faults.append(f"left in English: {what}: {text!r}")
        else:
            for e in english:
                if text.strip() == e.strip() and translated.get(e, e) != e:
                    faults.append(f"left in English: {what}: {text!r}")
                    break
    shown = len({t for _, w, t in drawn if w != "player"})
    for f in faults:
        print(f, file=sys.stderr)
    print(f"drawn texts in {args.language}: {shown} different, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
