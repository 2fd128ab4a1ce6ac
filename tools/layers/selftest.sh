#!/usr/bin/env bash
# The layer check on small trees of its own: an include down passes; one up, one sideways, a widget
# header in a rule folder and an allowed line that no longer occurs each fail; an allowed one passes.
# Argument: the source folder (for check.py).
set -u
check=$1/tools/layers/check.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# tree NAME INCLUDER HEADER [ALLOWED-LINE]: a tree whose INCLUDER file includes HEADER.
tree() {
  local root=$work/$1
  mkdir -p "$root/src/window" "$root/src/render" "$root/src/simulation" "$root/src/context" \
    "$root/src/persistence" "$root/src/shell/toolkit" "$root/tools/layers" "$root/docs"
  printf 'Each folder includes only the folders below it, from the top: `window`, `render`,\n`simulation`, then `context` and `persistence`, then `shell`.\n' >"$root/docs/layout.md"
  for f in window/w render/r simulation/s context/c persistence/p shell/toolkit/ui; do
    echo '#pragma once' >"$root/src/$f.h"
  done
  mkdir -p "$(dirname "$root/src/$2")"
  echo "#include \"$3\"" >"$root/src/$2"
  [ -n "${4:-}" ] && echo "$4" >"$root/tools/layers/allowed.txt"
  echo "$root"
}
expect() {  # expect CODE WHAT TREE
  python3 "$check" --root "$3" >"$work/out.txt" 2>&1
  local code=$?
  [ $code -eq "$1" ] || { cat "$work/out.txt" >&2; fail "$2: exit $code, not $1"; }
}

expect 0 "window includes render" "$(tree down window/x.cpp render/r.h)"
expect 0 "context includes shell" "$(tree down2 context/x.cpp shell/toolkit/ui.h)"
expect 1 "simulation includes render" "$(tree up simulation/x.cpp render/r.h)"
expect 1 "context includes persistence" "$(tree side context/x.cpp persistence/p.h)"
expect 1 "a rule includes a widget header" "$(tree widget simulation/x.cpp shell/toolkit/ui.h)"
expect 0 "an allowed include up" "$(tree allowed simulation/x.cpp render/r.h 'src/simulation/x.cpp -> render/r.h')"
expect 1 "an allowed line that no longer occurs" \
  "$(tree stale window/x.cpp render/r.h 'src/simulation/x.cpp -> render/r.h')"
expect 1 "a folder without a floor" "$(tree nofloor frontend/x.cpp render/r.h)"
echo "layer check self-test: ok"
