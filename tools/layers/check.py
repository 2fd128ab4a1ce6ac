#!/usr/bin/env python3
"""Checks that every file under src/ includes only from its own folder and the folders below it.

The floors come from the layout page, docs/layout.md, the sentence that starts "Each folder includes
only the folders below it, from the top:": its folder names in backticks, from the top floor down; names
joined by "and" share a floor (they include neither each other nor anything above them). A folder's
sub-folders (shell/sdl, shell/toolkit) belong to it.

The rules (construction, simulation, missions) act on the game state and report what happened; they
include no widget header of the toolkit either (ui.h, widget.h, drop_down.h, text_layout.h,
frame_signature.h).

An include that breaks either rule fails the check unless tools/layers/allowed.txt lists it (one
"FILE -> HEADER" a line, for the calls still on their way down); an allowed line that no longer occurs
fails too, so that the list only shrinks. Exits 1 and prints every fault.

Usage: check.py [--root DIR]
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
RULE_FOLDERS = {"construction", "simulation", "missions"}
WIDGET_HEADERS = {"shell/toolkit/" + h for h in
                  ("ui.h", "widget.h", "drop_down.h", "text_layout.h", "frame_signature.h")}
SENTENCE = "Each folder includes only the folders below it, from the top:"


def floors_from_layout_page(page):
    """The floors of the layout page's sentence, from the top: a depth by folder name, and the list."""
    text = open(page, encoding="utf-8").read().replace("\n", " ")
    start = text.find(SENTENCE)
    if start < 0:
        raise SystemExit(f"{page}: no sentence '{SENTENCE}'")
    sentence = text[start + len(SENTENCE):].split(".", 1)[0]
    floors = []
    last_end = None
    for m in re.finditer(r"`([a-z_/]+)`", sentence):
        between = sentence[last_end:m.start()] if last_end is not None else ""
        if floors and re.fullmatch(r"\s+and\s+", between):
            floors[-1].append(m.group(1))
        else:
            floors.append([m.group(1)])
        last_end = m.end()
    return {name: depth for depth, names in enumerate(floors) for name in names}, floors


def folder_of(path):
    return path.split("/", 1)[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    args = parser.parse_args()
    src = os.path.join(args.root, "src")
    depth, floors = floors_from_layout_page(os.path.join(args.root, "docs", "layout.md"))
    allowed_file = os.path.join(args.root, "tools", "layers", "allowed.txt")
    allowed = set()
    if os.path.exists(allowed_file):
        for line in open(allowed_file, encoding="utf-8"):
            line = line.split("#", 1)[0].strip()
            if line:
                allowed.add(tuple(part.strip() for part in line.split("->")))

    faults, seen_allowed = [], set()
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src)
            own = folder_of(rel)
            if own not in depth:
                faults.append(f"src/{rel}: folder '{own}' has no floor in the layout page")
                continue
            for header in INCLUDE.findall(open(path, encoding="utf-8").read()):
                target = folder_of(header)
                if target == own or "/" not in header:
                    continue
                key = (f"src/{rel}", header)
                if own in RULE_FOLDERS and header in WIDGET_HEADERS:
                    if key in allowed:
                        seen_allowed.add(key)
                    else:
                        faults.append(f"src/{rel}: includes the widget header {header} from a rule folder")
                    continue
                if target not in depth:
                    faults.append(f"src/{rel}: includes {header} from folder '{target}', which has no floor")
                    continue
                if depth[target] > depth[own]:
                    continue
                if key in allowed:
                    seen_allowed.add(key)
                    continue
                way = "up" if depth[target] < depth[own] else "sideways"
                faults.append(f"src/{rel}: includes {header}, {way} from '{own}' to '{target}'")
    for key in sorted(allowed - seen_allowed):
        faults.append(f"tools/layers/allowed.txt: '{key[0]} -> {key[1]}' no longer occurs; take it off the list")
    for fault in faults:
        print(fault)
    if faults:
        print(f"layer check: {len(faults)} fault(s); floors from the top: "
              + " | ".join(" ".join(f) for f in floors), file=sys.stderr)
        return 1
    print(f"layer check: every include points down ({len(allowed)} allowed on their way down)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
