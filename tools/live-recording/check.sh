#!/usr/bin/env bash
# Records a session played in a real window and checks that its headless replay is the same game.
# Under a private Xvfb, xdotool plays: from the front end into open play, a few buildings and some time
# with a pause in it, the save dialog ("first"), back to the front end, LOAD GAME of that game, some time, the save dialog
# again ("second", Return and Save), back out and EXIT GAME, with the pointer moving while timers change the
# window. The recording's own replay command then runs on a fresh data folder, and the two saved games
# of each run must be equal byte for byte. Needs xvfb-run and xdotool (apt-get install xvfb xdotool).
#
# Usage: tools/live-recording/check.sh [GAME]     (GAME: build/varnholt by default)
set -u
game=$(realpath "${1:-build/varnholt}")
if [ -z "${LIVE_RECORDING_DISPLAY:-}" ]; then
  exec env LIVE_RECORDING_DISPLAY=1 xvfb-run -a -s "-screen 0 800x600x24" "$0" "$game"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# The game reads its options (and the replay after it) from here, never from the player's own.
export XDG_CONFIG_HOME="$work/config"

"$game" --windowed --record session.txt --data-dir live 2>game-err.txt &
pid=$!
sleep 2
x() { xdotool "$@"; sleep 0.2; }
wiggle() { for i in $(seq 1 "$1"); do xdotool mousemove $((300 + i * 7 % 200)) $((200 + i * 13 % 150)); sleep 0.01; done; }
save_as() {
  x mousemove 712 529 click 1
  x mousemove 358 266 click 1
  x mousemove 325 231 click 1
  x type "$1"
}
x mousemove 100 100
x mousemove 400 235 click 1
x mousemove 400 259 click 1
x mousemove 311 435 click 1
wiggle 60
x mousemove 676 360 click 1
for p in "272 204" "304 220" "336 236" "368 252" "400 268"; do x mousemove $p click 1; done
x mousemove 749 361 click 1
x mousemove 336 172 click 1
x mousemove 400 204 click 1
x mousemove 748 392 click 1
x mousemove 304 252 click 1
wiggle 100
sleep 3
x key p
sleep 2
x key p
sleep 3
save_as first
x mousemove 293 499 click 1
sleep 1
x mousemove 712 529 click 1
x mousemove 358 354 click 1
wiggle 50
x mousemove 400 275 click 1
wiggle 60
x mousemove 400 194 click 1
x mousemove 343 437 click 1
wiggle 60
sleep 3
save_as second
x key Return
x mousemove 293 499 click 1
sleep 1
x mousemove 712 529 click 1
x mousemove 358 354 click 1
sleep 1
x mousemove 400 435 click 1
for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
  kill $pid
  echo "the game did not end at EXIT GAME" >&2
  exit 1
fi
wait $pid || { cat game-err.txt >&2; echo "the recorded game exited $?" >&2; exit 1; }

command=$(sed -n '1s/^.*; replay: varnholt //p' session.txt)
echo "recorded $(wc -l <session.txt) lines; replay: varnholt $command"
eval "set -- $command"
mv live played
"$game" "$@" || { echo "the replay exited $?" >&2; exit 1; }
status=0
for name in first second; do
  if cmp -s "played/$name.sav" "live/$name.sav"; then
    echo "$name.sav: the same"
  else
    echo "$name.sav: differs (or is missing)"
    status=1
  fi
done
exit $status
