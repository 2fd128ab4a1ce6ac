#!/usr/bin/env bash
# The game window's panels in a headless run: the top bar after the new-game setup, the hover highlight,
# INFO and BUILD, the message bar, the game menu's QUIT GAME and the demonstration banner, both of which
# lead back to the front end.
# Arguments: the game binary, the source folder.
set -u
source "$(dirname "$0")/lib/headless.sh"
# field FILE NAME COLUMN: one field of a widget's line in a widget table.
field() { awk -F'\t' -v n="$2" -v c="$3" '$1 == n { print $c }' "$1"; }
expect() {  # expect FILE NAME COLUMN VALUE
  local got
  got=$(field "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1: $2 column $3 is '$got', not '$4'"
}

cat >"$work/open.txt" <<'SCRIPT'
wait 250
move 660 360
wait 25
dump-ui start.txt
click 676 261
wait 250
dump-ui info.txt
click 748 261
wait 4000
dump-ui build.txt
click 712 529
dump-ui menu.txt
click 358 354
wait 10
dump-ui quit.txt
SCRIPT
# QUIT GAME closes the game window and the front end opens on its main menu.
run_headless open open.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "open play run exited $code"; }
expect "$work/quit.txt" main 2 1
expect "$work/quit.txt" mainnew 7 "NEW GAME"
[ -z "$(field "$work/quit.txt" gmquit 2)" ] || fail "the game window's widgets are still there after QUIT GAME"
expect "$work/start.txt" para1 7 "Gold:600"
expect "$work/start.txt" tarih 7 "Date: 1 / 1715"
expect "$work/start.txt" "command1(7)" 8 "#ffff00"
for locked in "command1(2)" "command1(3)" "command1(4)" "command1(5)"; do
  expect "$work/start.txt" "$locked" 2 0
done
expect "$work/info.txt" tileinfo 2 1
expect "$work/info.txt" tileinfo 3 642
expect "$work/info.txt" tileinfo 4 347
expect "$work/info.txt" Label4 7 "INFO MODE"
expect "$work/info.txt" haber 2 1
expect "$work/info.txt" haber 7 "INFO MODE SELECTED"
expect "$work/build.txt" tileinfo 2 0
expect "$work/build.txt" Label4 7 "BUILD MODE"
expect "$work/build.txt" buildcurrent 7 "Current:Road"
expect "$work/build.txt" haber 2 0
expect "$work/menu.txt" gamemenu 2 1
expect "$work/menu.txt" gmquit 2 1

# The banner ends the demonstration: back on the front end, where EXIT GAME ends the program and a later
# command has nothing left to act on.
cat >"$work/demo.txt" <<'SCRIPT'
wait 250
dump-ui demo_ui.txt
click 712 10
wait 100
dump-ui front.txt
click 400 435
wait 100
SCRIPT
run_headless demo demo.txt
code=$?
[ $code -eq 1 ] || fail "demonstration run exited $code, not 1"
grep -q '^script:7: the game has ended' "$work/err.txt" || { cat "$work/err.txt" >&2; fail "EXIT GAME did not end the program"; }
expect "$work/front.txt" main 2 1
expect "$work/demo_ui.txt" Frame20 2 1
expect "$work/demo_ui.txt" Frame20 3 623
expect "$work/demo_ui.txt" sidepanel 2 0
expect "$work/demo_ui.txt" para1 7 "Gold:1000"
echo "game window panels: ok"
