#!/usr/bin/env bash
# A winning run replayed in a real window gives the game its headless run gives, and so does a recording. Campaign mission 1 and
# puzzle 1 are played from their shipped runs with --replay in a window under a private X server, at
# sixteen times real time, each with a save through the game menu's dialog put in a little way into the
# mission; the saved game must be the headless run's byte for byte, and the window must go on to win the
# mission (the progress file says so). Then a headless session, recorded with a seed of its own, is
# replayed in the window without --seed: the replay takes the seed the recording names, and the game its
# save dialog writes is the session's. Arguments: the game binary, the source folder.
#
# Game window: GAME MENU (712, 529); game menu SAVE GAME (358, 266); save dialog name box (325, 231),
# "Save" (293, 499).
set -u
source "$(dirname "$0")/lib/headless.sh"
command -v Xvfb >/dev/null || fail "Xvfb is missing (scripts/install-deps.sh installs it)"

# A private X server on a display number it chooses itself; it and the game are stopped on the way out.
xserver= window_pid=
stop() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null && wait "$window_pid" 2>/dev/null
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the X server did not start"
display=":$(head -1 "$work/display")"

# with_save RUN: the run with a save through the dialog before its first wait of a second or more.
with_save() {
  awk '!done && /^wait [0-9]+$/ && $2 >= 1000 {
         print "click 712 529"; print "click 358 266"; print "click 325 231"; print "type replayed";
         print "click 293 499"; done = 1 }
       { print }' "$source_dir/assets/solutions/$1.txt"
}

# replay_in_window FOLDER ARGS...: the game replaying in a window, its data folder FOLDER/window.
replay_in_window() {
  local played=$1
  shift
  DISPLAY=$display "$game" --windowed --data-dir "$played/window" --config-dir "$played/options" --assets "$source_dir/assets" \
    "$@" >"$played/window.out" 2>&1 &
  window_pid=$!
}

# stop_window: the window is stopped once the test has what it waited for.
stop_window() {
  kill "$window_pid"
  wait "$window_pid" 2>/dev/null
  window_pid=
}

# progress FOLDER: the progress file's items, or nothing yet.
progress() { { tr -d '\r\n' <"$1/config.dat"; } 2>/dev/null; }

check() {
  local run=$1 won=$2 played=$work/$1
  mkdir -p "$played/headless" "$played/window" "$played/options"
  with_save "$run" >"$played/run.txt"
  grep -q "^type replayed$" "$played/run.txt" || fail "$run has no wait to put the save before"

  (cd "$played" && "$game" --headless --seed 1 --data-dir "$played/headless" --assets "$source_dir/assets" \
    --script run.txt) 2>"$work/err.txt" || { cat "$work/err.txt" >&2; fail "the headless run of $run failed"; }
  [ -f "$played/headless/replayed.sav" ] || fail "the headless run of $run saved nothing"
  [[ "$(progress "$played/headless")" == $won ]] || fail "the headless run of $run did not win: $(progress "$played/headless")"

  replay_in_window "$played" --seed 1 --replay "$played/run.txt" --replay-pace 1600
  local waited=0
  # The window keeps running once the replay is over; it is stopped when the win has been written.
  until [[ "$(progress "$played/window")" == $won ]]; do
    kill -0 "$window_pid" 2>/dev/null || { cat "$played/window.out" >&2; fail "the window replaying $run ended early"; }
    [ $waited -lt 300 ] || fail "the window replaying $run has not won after ${waited} s"
    sleep 1
    waited=$((waited + 1))
  done
  stop_window
  [ -f "$played/window/replayed.sav" ] || fail "the window replaying $run saved nothing"
  cmp -s "$played/headless/replayed.sav" "$played/window/replayed.sav" ||
    fail "the game the window replaying $run saved is not the headless run's"
  echo "$run: replayed in a window in about ${waited} s; the same game saved, and won"
}

check campaign01 "2,*"
check puzzle01 "*,1,0,0,0,0,0,0,0,0,0"

# A recorded session: the first minute or so of campaign mission 1's run, where the walkers' random
# steps already show in the game, then the game saved through the dialog.
played=$work/recorded
mkdir -p "$played/headless" "$played/window" "$played/options"
{
  grep -v '^#' "$source_dir/assets/solutions/campaign01.txt" | head -120
  printf '%s\n' "click 712 529" "click 358 266" "click 325 231" "type mine" "click 293 499" "wait 2000"
} >"$played/session.txt"
(cd "$played" && "$game" --headless --seed 4242 --data-dir "$played/headless" \
  --assets "$source_dir/assets" --script session.txt --record session.rec) 2>"$work/err.txt" ||
  { cat "$work/err.txt" >&2; fail "the recorded session failed"; }
grep -q -- "--seed 4242" "$played/session.rec" || fail "the recording does not name its seed"
[ -f "$played/headless/mine.sav" ] || fail "the recorded session saved nothing"
replay_in_window "$played" --replay "$played/session.rec" --replay-pace 800
waited=0
until [ -f "$played/window/mine.sav" ]; do
  kill -0 "$window_pid" 2>/dev/null || { cat "$played/window.out" >&2; fail "the window replaying the recording ended early"; }
  [ $waited -lt 120 ] || fail "the window replaying the recording saved nothing in ${waited} s"
  sleep 1
  waited=$((waited + 1))
done
sleep 1
stop_window
cmp -s "$played/headless/mine.sav" "$played/window/mine.sav" ||
  fail "the game the window replaying the recording saved is not the recorded session's"
echo "a recording: replayed in a window with the seed it names; the same game saved"
