#!/usr/bin/env bash
# A test run leaves the build folder as it found it: every test writes only in a folder of its own.
# `check.sh snapshot BUILD` lists the build folder's files before the tests (CTest runs it first, as the
# set-up of the fixture every test requires); `check.sh compare BUILD` runs after them all and fails
# naming each file that a test left behind. CTest's own records (Testing/) are not the tests'.
set -u
mode=$1
build=$2
list() { (cd "$build" && find . -path ./Testing -prune -o -path ./.build-folder-before -prune -o -print | sort); }
case "$mode" in
  snapshot) list >"$build/.build-folder-before" ;;
  compare)
    [ -f "$build/.build-folder-before" ] || { echo "FAIL: no snapshot of the build folder" >&2; exit 1; }
    new=$(list | comm -13 "$build/.build-folder-before" -)
    rm -f "$build/.build-folder-before"
    [ -z "$new" ] || { echo "FAIL: tests left these in the build folder:" >&2; echo "$new" >&2; exit 1; }
    echo "build folder: as it was"
    ;;
  *) echo "usage: check.sh snapshot|compare BUILD" >&2; exit 2 ;;
esac
