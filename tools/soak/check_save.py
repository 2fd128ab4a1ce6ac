#!/usr/bin/env python3
"""Checks saved games for the rules a running game must keep, whatever a player did before the save.

A saved game is 11 header lines, 1296 tile lines (x outer, y inner, 0..35), 990 history lines, 10 unlock
lines and 9610 coverage lines. Each file is checked for:
  - every field a finite number or empty (an unset number);
  - population not above the housing capacity (the saves are taken a settled second after any change,
    so a tick has brought the population in line; the one change the game makes itself, a famine that
    starts at a month end, is in line one tick after that month end);
  - the food store whole and not negative;
  - tiles and building ids that agree: every building's tiles share one id that no other tile holds, a
    2 x 2 building's codes are its origin code + dx + 2 dy, a farm's 81 + 3 dx + dy over 3 x 3, a road or
    a doctor one tile of its own.
Usage: check_save.py FILE...   (prints one line per fault, exits 1 when there is any)
"""
import math
import sys

HEADER_LINES = 11
MAP_SIDE = 36
LINES = HEADER_LINES + MAP_SIDE * MAP_SIDE + 55 * 18 + 10 + 5 * 31 * 31 * 2
TILE_FIELDS = 11

# Kind of a tile code: (origin code, side, code of the tile at (dx, dy)).
SQUARE_ORIGINS = {11: "residence", 21: "market", 31: "school", 41: "tavern", 51: "church"}


def kind_of(code):
    if code == 6:
        return "doctor"
    if code == 7:
        return "road"
    if 81 <= code <= 89:
        return "farm"
    if 11 <= code <= 54 and 1 <= code % 10 <= 4:
        return SQUARE_ORIGINS.get(code // 10 * 10 + 1)
    return None


def expected_code(kind, dx, dy):
    if kind == "farm":
        return 81 + 3 * dx + dy
    if kind in ("doctor", "road"):
        return 6 if kind == "doctor" else 7
    origin = next(o for o, k in SQUARE_ORIGINS.items() if k == kind)
    return origin + dx + 2 * dy


def side_of(kind):
    return 3 if kind == "farm" else 1 if kind in ("doctor", "road") else 2


def number(field):
    """The value of a field, None for an empty (unset) one; raises ValueError for anything else."""
    if field == "":
        return None
    v = float(field)
    if not math.isfinite(v):
        raise ValueError("is not finite")
    return v


def check_text(text):
    """The faults of one saved game's text, as readable lines."""
    faults = []
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != LINES:
        return [f"has {len(lines)} lines, not {LINES}"]
    rows = []
    for i, line in enumerate(lines, 1):
        fields = line.rstrip("\r").split(",")
        row = []
        for j, f in enumerate(fields, 1):
            try:
                row.append(number(f))
            except ValueError:
                faults.append(f"line {i} field {j}: '{f}' is not a finite number")
                row.append(None)
        rows.append(row)
    if faults:
        return faults

    def value(line, field):
        v = rows[line - 1][field - 1]
        return 0.0 if v is None else v

    capacity, population = value(1, 5), value(1, 6)
    # A month end that empties the store turns every home into a tent after that tick's growth, and the
    # people who no longer fit leave at the next tick: the tick that opened the month (tick 1) during a
    # famine may show the town one tick before it is in line.
    famine_just_started = value(11, 3) == 1 and value(3, 3) == 2
    if population > capacity and not famine_just_started:
        faults.append(f"population {population:g} above the housing capacity {capacity:g}")
    food = value(6, 6)
    if food != math.floor(food) or food < 0:
        faults.append(f"food store {food!r} is not a whole number of at least 0")

    tiles = rows[HEADER_LINES:HEADER_LINES + MAP_SIDE * MAP_SIDE]
    code = {}
    ident = {}
    for x in range(MAP_SIDE):
        for y in range(MAP_SIDE):
            t = tiles[x * MAP_SIDE + y]
            if len(t) != TILE_FIELDS:
                faults.append(f"tile ({x}, {y}) has {len(t)} fields, not {TILE_FIELDS}")
                continue
            c = 0.0 if t[0] is None else t[0]
            if c != 0:
                code[(x, y)] = c
                ident[(x, y)] = 0.0 if t[10] is None else t[10]
    faults += check_buildings(code, ident)
    return faults


def check_buildings(code, ident):
    faults = []
    by_id = {}
    for pos, i in ident.items():
        by_id.setdefault(i, []).append(pos)
    for i, tiles in sorted(by_id.items()):
        kinds = {kind_of(code[p]) for p in tiles}
        where = ", ".join(f"({x}, {y})={code[(x, y)]:g}" for x, y in sorted(tiles)[:9])
        if i == 0:
            faults.append(f"building tiles without an id: {where}")
            continue
        if len(kinds) != 1 or None in kinds:
            faults.append(f"id {i:g} holds tiles of different kinds or unknown codes: {where}")
            continue
        kind = kinds.pop()
        side = side_of(kind)
        ox, oy = min(x for x, _ in tiles), min(y for _, y in tiles)
        want = {(ox + dx, oy + dy): expected_code(kind, dx, dy) for dx in range(side) for dy in range(side)}
        got = {p: code[p] for p in tiles}
        if got != want:
            faults.append(f"id {i:g}: the tiles of a {kind} are {where}, not a {side} x {side} square "
                          f"from its origin code")
    return faults


def main(paths):
    bad = 0
    for path in paths:
        with open(path, newline="") as f:
            faults = check_text(f.read())
        for fault in faults:
            print(f"{path}: {fault}")
        bad += bool(faults)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
