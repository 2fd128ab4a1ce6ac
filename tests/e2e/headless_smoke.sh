#!/usr/bin/env bash
# A headless game of open play driven by a script: it must end with exit 0, write an 800 x 600 PNG and
# the widget table; a script with a bad line must fail with that line's number; bad command lines exit 2.
# Arguments: the game binary, the source folder.
set -u
game=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$work/play.txt" <<'SCRIPT'
# open play, a little time, some pointer work, then pictures of the window
wait 1000
move 400 300
click 400 300
wait 250
screenshot shot.png
dump-ui ui.txt
quit
SCRIPT
(cd "$work" && "$game" --headless --new-game open --seed 1 --data-dir "$work/data" --assets "$source_dir/assets" \
  --script play.txt) 2>"$work/err.txt"
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "script run exited $code"; }
[ -f "$work/shot.png" ] || fail "no screenshot written"
[ -f "$work/ui.txt" ] || fail "no widget table written"
[ -d "$work/data" ] || fail "data folder not created"
size=$(python3 - "$work/shot.png" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read(33)
assert data[:8] == b'\x89PNG\r\n\x1a\n' and data[12:16] == b'IHDR', 'not a PNG'
print('%dx%d' % struct.unpack('>II', data[16:24]))
PY
)
[ "$size" = "800x600" ] || fail "screenshot is $size, not 800x600"
# Every line of the widget table has eight tab-separated fields.
awk -F'\t' 'NF != 8 { bad = 1 } END { exit bad }' "$work/ui.txt" || fail "malformed widget table"

# A bad line stops the run with its number, before anything is drawn.
printf 'wait 100\n# comment\nmove 10\nquit\n' >"$work/bad.txt"
"$game" --headless --new-game open --data-dir "$work/data" --script "$work/bad.txt" 2>"$work/bad_err.txt"
code=$?
[ $code -eq 1 ] || fail "bad script exited $code, not 1"
grep -q '^script:3: move takes two numbers: X Y$' "$work/bad_err.txt" || { cat "$work/bad_err.txt" >&2; fail "bad script message"; }

# A command that fails while running reports its line too.
printf 'wait 100\nscreenshot %s/no/such/folder/x.png\n' "$work" >"$work/fails.txt"
"$game" --headless --new-game open --data-dir "$work/data" --script "$work/fails.txt" 2>"$work/fails_err.txt"
code=$?
[ $code -eq 1 ] || fail "failing command exited $code, not 1"
grep -q '^script:2: ' "$work/fails_err.txt" || { cat "$work/fails_err.txt" >&2; fail "failing command message"; }

# Bad command lines: a one-line reason, the usage, exit code 2.
for args in "--bogus" "--scale 0" "--scale abc" "--new-game puzzle:11" "--new-game campaign:0" "--seed" \
  "--script $work/play.txt"; do
  # shellcheck disable=SC2086
  "$game" $args >"$work/out.txt" 2>"$work/usage.txt"
  code=$?
  [ $code -eq 2 ] || fail "'$args' exited $code, not 2"
  grep -q '^usage: varnholt' "$work/usage.txt" || fail "'$args' printed no usage"
done
"$game" --version | grep -q '^varnholt ' || fail "--version"
"$game" --help | grep -q '^usage: varnholt' || fail "--help"
echo "headless smoke: ok"
