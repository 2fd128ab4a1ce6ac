#!/usr/bin/env bash
# The game window's panels in a headless run: the top bar after the new-game setup, the hover highlight,
# INFO and BUILD, the message bar, the music list of the preferences, the game menu's QUIT GAME and the
# demonstration banner, both of which lead back to the front end.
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

# The music list: a click on it opens all seven entries below it, a click on "Off" chooses it and closes
# the list. Opened again, a click on the map only closes it (no road is built there, while the same click
# afterwards builds one), and Escape closes the list alone, not the preferences under it.
cat >"$work/music.txt" <<'SCRIPT'
move 676 300
wait 250
click 676 360
wait 20
click 712 225
wait 10
dump-ui music_closed.txt
click 380 266
wait 10
dump-ui music_open.txt
click 380 306
wait 10
dump-ui music_off.txt
click 380 266
click 560 124
wait 1100
dump-ui music_dismissed.txt
click 560 124
wait 1100
dump-ui music_built.txt
click 380 266
key Escape
wait 10
dump-ui music_escaped.txt
SCRIPT
run_headless open music.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "music list run exited $code"; }
expect "$work/music_closed.txt" Combo1 3 336
expect "$work/music_closed.txt" Combo1 4 256
expect "$work/music_closed.txt" "Combo1[1]" 2 0
entries=("Auto play" Off "Track 1" "Track 2" "Track 3" "Track 4" "Track 5")
for i in 0 1 2 3 4 5 6; do
  # Each entry on its own row below the control (336, 256, 97 x 21), inside the list's 2-pixel edge.
  expect "$work/music_open.txt" "Combo1[$i]" 2 1
  expect "$work/music_open.txt" "Combo1[$i]" 3 338
  expect "$work/music_open.txt" "Combo1[$i]" 4 $((279 + 18 * i))
  expect "$work/music_open.txt" "Combo1[$i]" 5 93
  expect "$work/music_open.txt" "Combo1[$i]" 6 18
  expect "$work/music_open.txt" "Combo1[$i]" 7 "${entries[$i]}"
done
expect "$work/music_open.txt" "Combo1[0]" 8 "#ffffff"  # the selection is highlighted
[ "$(field "$work/music_open.txt" "Combo1[8]" 1)" = "" ] || fail "the list has more than seven entries"
for i in 0 2 3 4 5 6; do
  expect "$work/music_off.txt" "Combo1[$i]" 2 0
done
expect "$work/music_off.txt" "Combo1[1]" 2 1
expect "$work/music_off.txt" "Combo1[1]" 4 256
expect "$work/music_off.txt" "Combo1[1]" 7 Off
expect "$work/music_dismissed.txt" "Combo1[1]" 4 256
expect "$work/music_dismissed.txt" "Combo1[1]" 2 1
expect "$work/music_dismissed.txt" para1 7 "Gold:600"
expect "$work/music_built.txt" para1 7 "Gold:595"
expect "$work/music_escaped.txt" "Combo1[1]" 4 256
expect "$work/music_escaped.txt" showpref 2 1
expect "$work/music_escaped.txt" gamemenu 2 0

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
