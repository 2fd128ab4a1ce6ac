#!/usr/bin/env bash
# A named pipe where the game reads a file by name (the options file, the progress file, a mission's
# continuation, the script, the pictures) never makes it wait: each is reported like a file that cannot
# be read and the game goes on as it does without it. Every run is bounded, so a wait fails the test.
# Arguments: the game binary, the source folder.
set -u
source "$(dirname "$0")/lib/headless.sh"

printf 'wait 2000\nscreenshot shot.png\nquit\n' >"$work/idle.txt"
# bounded RUN-NAME ARGS...: the game with ARGS, killed after 30 s; fails when it had to be killed.
bounded() {
  local name=$1
  shift
  (cd "$work" && timeout -s KILL 30 "$game" --headless --seed 1 "$@") 2>"$work/err.txt"
  code=$?
  [ $code -ne 137 ] || fail "$name: the game hung"
}
fresh() { rm -rf "$work/data" "$work/cfg" "$work/shot.png"; mkdir -p "$work/data" "$work/cfg"; }

# The options file: reported by name, every option at its default, the file left as it is.
fresh
mkfifo "$work/cfg/varnholt.ini"
bounded options --data-dir "$work/data" --config-dir "$work/cfg" --assets "$source_dir/assets" --script idle.txt
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "options: exited $code"; }
grep -q "varnholt.ini.*not a regular file" "$work/err.txt" || { cat "$work/err.txt" >&2; fail "options: not reported"; }
[ -p "$work/cfg/varnholt.ini" ] || fail "options: the pipe was replaced"
[ -s "$work/shot.png" ] || fail "options: no screen"

# The progress file and a mission's continuation: read as missing, reported, left alone.
fresh
mkfifo "$work/data/config.dat"
bounded progress --data-dir "$work/data" --assets "$source_dir/assets" --script idle.txt
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "progress: exited $code"; }
[ -p "$work/data/config.dat" ] || fail "progress: the pipe was replaced"
[ -s "$work/shot.png" ] || fail "progress: no screen"

fresh
echo "3,0,0,0,0,0,0,0,0,0,0" >"$work/data/config.dat"
mkfifo "$work/data/mission2.dat" "$work/data/mission3.dat"
bounded continuation --data-dir "$work/data" --assets "$source_dir/assets" --new-game campaign:3 --script idle.txt
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "continuation: exited $code"; }
[ -s "$work/shot.png" ] || fail "continuation: no screen"

# The script: a bad argument, named.
fresh
mkfifo "$work/pipe.txt"
bounded script --data-dir "$work/data" --assets "$source_dir/assets" --script pipe.txt
expect_eq "script pipe exit" "$code" 2
grep -q "pipe.txt.*not a regular file" "$work/err.txt" || { cat "$work/err.txt" >&2; fail "script: not named"; }

# The pictures: every one a pipe; the game draws without them.
fresh
cp -r "$source_dir/assets" "$work/assets"
find "$work/assets/pictures" -name '*.png' | while read -r f; do rm "$f" && mkfifo "$f"; done
bounded pictures --data-dir "$work/data" --assets "$work/assets" --new-game open --script idle.txt
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "pictures: exited $code"; }
[ -s "$work/shot.png" ] || fail "pictures: no screen"
echo "pipes: ok"
