#!/usr/bin/env python3
"""Checks that the words the player reads are written in the screen's catalogue of texts only.

The catalogue is render/texts.cpp and render/campaign_texts.h. Every other C++ file of the window layer
(FOLDERS below) and of the map vocabulary (FILES) is read for
string literals that could reach the player: a literal with a letter in it, outside an #include, a
comparison (== or !=, a key's name), and outside what is plainly no text: file names and printf formats,
widget, timer and picture names (the first literal of a layout call, `.name`, `.picture`, `Add(`), music
commands, messages for standard error (`fprintf`, `ReportOnce`, `std::cerr`), and a few words of the file
formats (listed in EXEMPT below). A line that ends in "// not for the player" is skipped: a command for
the music device, for instance.

A literal found fails the check, named with its file.

Usage: check.py [--root DIR]
"""
import argparse
import os
import re
import sys

CATALOGUE = {"src/render/texts.cpp", "src/render/campaign_texts.h"}
# The rules choose no words (the build fences them); the base folders and the program's own messages
# to standard error are no player's text.
FOLDERS = ("src/render", "src/setup", "src/frontend", "src/options", "src/window", "src/context")
# The map's vocabulary names kinds and tools by number only; its words are the catalogue's.
FILES = ("src/core/catalogue.h", "src/core/catalogue.cpp")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Contexts in the code before a literal (on its line) that make it no text for the player.
NOT_TEXT_BEFORE = re.compile(
    r'(#\s*include|==\s*$|!=\s*$|IsKey\([^()]*,\s*$|SameKey\([^()]*,\s*$|fprintf\(|ReportOnce\(|std::cerr|'
    r'\.name\s*==\s*$|\.picture\s*=\s*$|picture\s*=\s*$|\.fontFace\s*=\s*$|Add\(\s*$|MusicCommand\(\s*$|'
    r'Indexed\(\s*$|find\(\s*$|static_assert\()')
# Literals that are plainly not words: files, formats, names of widgets and timers, key names.
NOT_TEXT = re.compile(
    r'^(|[^A-Za-z]*|.*\.(wav|png|ogg|mid|Mid|sav|dat|ini|tmp)|%.*|[a-z][a-z0-9_]*|[A-Za-z]+[0-9]+|'
    r'[a-z]+[A-Z][A-Za-z0-9]*|[A-Z][a-z]+[0-9]*[A-Z][A-Za-z0-9]*|(play|close|open|pause|resume) [a-z]+|serif|varnholt-)$')
EXEMPT = {"Escape", "Return", "Keypad Enter", "Backspace", "Space", "Left", "Right", "Up", "Down", "Pause",
          "Tab", "Delete", "Home", "End", "Keypad +", "Keypad -"}


def layout_names(line):
    """The first literal of a layout call on this line is the widget's name, not its caption."""
    names = set()
    for m in re.finditer(r'\b(Label|Button|Dialog|RowLabel|RowButton|RowDropDown|Make|Entry|Stepper|'
                         r'DialogTable|Panel|Picture)\(', line):
        rest = line[m.end():]
        lit = LITERAL.search(rest)
        if lit:
            names.add((m.end() + lit.start(), lit.group(1)))
    return names


def texts_of(path, rel):
    found = []
    in_comment = False
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        code = line
        if in_comment:
            if "*/" not in code:
                continue
            code = code.split("*/", 1)[1]
            in_comment = False
        if code.rstrip().endswith("// not for the player"):
            continue
        names = {start for start, _ in layout_names(code)}
        for m in LITERAL.finditer(code):
            before = code[:m.start()]
            if "//" in before.replace('"//', ''):  # the literal stands in a comment
                break
            text = m.group(1)
            if not re.search(r"[A-Za-z]", re.sub(r"\\.", "", text)):
                continue  # only escapes, spaces and signs
            if m.start() in names or NOT_TEXT.match(text) or text in EXEMPT:
                continue
            if NOT_TEXT_BEFORE.search(before.rstrip()) or NOT_TEXT_BEFORE.search(before):
                continue
            found.append(f"{rel}: {text}")
        if "/*" in code and "*/" not in code.split("/*", 1)[1]:
            in_comment = True
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    args = parser.parse_args()
    found = []
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(args.root, folder)):
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, args.root)
                if rel in CATALOGUE:
                    continue
                found += texts_of(path, rel)
    for rel in FILES:
        found += texts_of(os.path.join(args.root, rel), rel)
    found = sorted(set(found))
    for t in found:
        print(f"{t}: a text for the player outside the catalogue (render/texts.cpp)", file=sys.stderr)
    if found:
        return 1
    print("text check: every text for the player is in the catalogue")
    return 0


if __name__ == "__main__":
    sys.exit(main())
