#!/usr/bin/env bash
# Recorded sessions replay to the same game. A headless run records what its script delivers through the
# same path as play does; the recording's first line names the command that replays it, which is run on
# a fresh copy of the data folder as it was before, with a `save` put before its final quit. The saved
# games of both runs (the script's own `save` and the files the game's save dialog wrote) and the
# screenshots at their ends must be equal byte for byte, and recording the replay must give the same recording again. Two sessions: a game
# window opened with --new-game (building, a middle-button drag, the wheel, a key held while time runs),
# and one from the front end into a game, its save dialog with a typed and corrected name, back to the
# front end and into the game loaded from the data folder. Last, the paths a recording refuses.
# Arguments: the game binary, the source folder.
#
# Front end: NEW GAME (400, 235), OPEN PLAY (400, 259), "Play " (311, 435), LOAD GAME (400, 275). Game
# window: GAME MENU (712, 529); game menu SAVE GAME (358, 266), QUIT GAME (358, 354); save dialog name box
# (325, 231), "Save" (293, 499); load dialog: its first entry (400, 194), " Load " (343, 437).
set -u
source "$(dirname "$0")/lib/headless.sh"

# session NAME ARGS...: runs the script NAME.txt headless with ARGS, recording it into NAME.rec; the data
# folder starts empty and is kept as NAME.live afterwards.
session() {
  local name=$1
  shift
  rm -rf "$work/data"
  (cd "$work" && "$game" --headless --assets "$source_dir/assets" "$@" --script "$name.txt" --record "$name.rec") \
    2>"$work/err.txt" || { cat "$work/err.txt" >&2; fail "the recorded run of $name exited $?"; }
  mv "$work/data" "$work/$name.live"
}

# replay NAME: runs the command on the first line of NAME.rec, on an empty data folder, with `save
# NAME.replayed.sav` and `screenshot NAME.replayed.png` before the final quit, recording it again into
# NAME.again.
replay() {
  local name=$1 command
  command=$(sed -n '1s/^# varnholt .* recorded .*; replay: varnholt //p' "$work/$name.rec")
  [ -n "$command" ] || fail "the first line of $name.rec names no replay: $(head -1 "$work/$name.rec")"
  tail -1 "$work/$name.rec" | grep -qx quit || fail "$name.rec does not end with quit"
  cp "$work/$name.rec" "$work/$name.recorded"
  { sed '$d' "$work/$name.recorded"; echo "save $name.replayed.sav"; echo "screenshot $name.replayed.png"; echo quit; } \
    >"$work/$name.rec"
  eval "set -- $command"
  rm -rf "$work/data"
  (cd "$work" && "$game" "$@" --assets "$source_dir/assets" --record "$name.again") 2>"$work/err.txt" ||
    { cat "$work/err.txt" >&2; fail "the replay of $name exited $?"; }
  cmp -s <(tail -n +2 "$work/$name.recorded") <(tail -n +2 "$work/$name.again") ||
    { diff "$work/$name.recorded" "$work/$name.again" | head -5 >&2; fail "recording the replay of $name gave another recording"; }
}

# same_file WHAT A B: the two files exist and are equal.
same_file() {
  [ -f "$2" ] || fail "$1: no $2"
  [ -f "$3" ] || fail "$1: no $3"
  cmp -s "$2" "$3" || { diff "$2" "$3" | head -5 >&2; fail "$1: $3 differs from $2"; }
}

# --- a game window straight from the command line ---
cat >"$work/game.txt" <<'SCRIPT'
move 100 100
wait 1000
click 676 360
click 272 204
click 304 220
click 336 236
click 368 252
click 749 361
click 336 172
press 400 300 middle
move 380 320
wait 30
move 350 330
release 350 330 middle
wheel -2
wheel 1 shift
key-down Left
wait 500
key-up Left
type ignored: no text box has the focus
key P
wait 5000
key P
wait 400000
save game.live.sav
screenshot game.live.png
SCRIPT

session game --new-game open --seed 3 --data-dir data
first=$(head -1 "$work/game.rec")
case "$first" in
  "# varnholt "*" recorded "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]" "[0-9][0-9]:[0-9][0-9]"; replay: varnholt --headless --script game.rec --seed 3 --new-game open --data-dir data") ;;
  *) fail "first line: $first" ;;
esac
# Every input line as the game received it, the waits between them, and no `save`: it is not input.
expect_eq "recorded commands" "$(tail -n +2 "$work/game.rec" | cut -d' ' -f1 | sort | uniq -c | tr -s ' ' | tr '\n' ,)" \
  " 3 key-down, 3 key-up, 3 move, 8 press, 1 quit, 8 release, 1 type, 5 wait, 2 wheel,"
expect_eq "waits" "$(grep '^wait' "$work/game.rec" | tr '\n' ,)" "wait 1000,wait 30,wait 500,wait 5000,wait 400000,"
replay game
same_file "the game saved at the end" "$work/game.live.sav" "$work/game.replayed.sav"
same_file "the new year's autosave" "$work/game.live/autosave1.sav" "$work/data/autosave1.sav"
# The seed shows on the map: the grass is drawn at random.
same_file "the window at the end" "$work/game.live.png" "$work/game.replayed.png"

# --- from the front end into a game, its dialogs, back to the front end and into a loaded game ---
cat >"$work/tour.txt" <<'SCRIPT'
move 100 100
wait 200
click 400 235
wait 100
click 400 259
wait 100
click 311 435
wait 600
move 676 300
click 676 360
click 272 204
click 304 220
click 336 236
click 749 361
click 304 172
wait 20000
click 712 529
wait 20
click 358 266
wait 20
click 325 231
type my tow
key Backspace
type wn
click 293 499
wait 300
click 712 529
wait 20
click 358 354
wait 100
click 400 275
wait 600
click 400 194
wait 20
click 343 437
wait 30000
save tour.live.sav
screenshot tour.live.png
SCRIPT

session tour --seed 2 --data-dir data
head -1 "$work/tour.rec" | grep -q '; replay: varnholt --headless --script tour.rec --seed 2 --data-dir data$' ||
  fail "first line: $(head -1 "$work/tour.rec")"
grep -qx 'type my tow' "$work/tour.rec" || fail "the typed name is not in the recording"
replay tour
same_file "the game the save dialog wrote" "$work/tour.live/my town.sav" "$work/data/my town.sav"
same_file "the loaded game saved at the end" "$work/tour.live.sav" "$work/tour.replayed.sav"
same_file "the window at the end" "$work/tour.live.png" "$work/tour.replayed.png"

# --- paths a recording refuses: a one-line reason, exit code 2, and the path left as it was ---
echo "quit" >"$work/quit.txt"
mkdir -p "$work/folder"
cp "$work/quit.txt" "$work/quit.keep"
refused() {
  local path=$1 reason=$2 code
  (cd "$work" && "$game" --headless --seed 1 --data-dir refused-data --script quit.txt --record "$path") \
    2>"$work/err.txt" >/dev/null
  code=$?
  expect_eq "exit code for --record $path" "$code" 2
  expect_eq "message for --record $path" "$(cat "$work/err.txt")" "varnholt: $reason"
}
refused folder "cannot record into 'folder': it is a folder"
refused /dev/null "cannot record into '/dev/null': it is not a regular file"
refused missing/r.txt "cannot create the recording 'missing/r.txt': No such file or directory"
refused quit.txt "--record quit.txt would write over the --script file"
[ -d "$work/folder" ] && [ -c /dev/null ] || fail "a refused path was touched"
cmp -s "$work/quit.txt" "$work/quit.keep" || fail "the script was written over"
[ ! -e "$work/refused-data" ] || fail "the game started after a refused --record"
echo "recording: ok"
