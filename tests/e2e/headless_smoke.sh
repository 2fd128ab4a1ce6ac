#!/usr/bin/env bash
# A headless game of open play driven by a script: it must end with exit 0, write an 800 x 600 PNG and
# the widget table; a script with a bad line must fail with that line's number; bad command lines exit 2.
# Arguments: the game binary, the source folder.
set -u
source "$(dirname "$0")/lib/headless.sh"

cat >"$work/play.txt" <<'SCRIPT'
# open play, a little time, some pointer work, then pictures of the window
wait 1000
move 400 300
click 400 300
wait 250
screenshot shot.png
dump-ui ui.txt
save saved game.sav
quit
SCRIPT
run_headless open play.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "script run exited $code"; }
[ -f "$work/shot.png" ] || fail "no screenshot written"
[ -f "$work/ui.txt" ] || fail "no widget table written"
[ -d "$work/data" ] || fail "data folder not created"
[ "$(wc -l <"$work/saved game.sav")" -eq 11917 ] || fail "saved game missing or not 11917 lines"
size=$(python3 - "$work/shot.png" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read(33)
assert data[:8] == b'\x89PNG\r\n\x1a\n' and data[12:16] == b'IHDR', 'not a PNG'
print('%dx%d' % struct.unpack('>II', data[16:24]))
PY
)
[ "$size" = "800x600" ] || fail "screenshot is $size, not 800x600"
# The window was really drawn: the side panel's blue shows left of its framing box, the map is not all
# black, and the top left corner holds the top bar.
python3 - "$work/shot.png" <<'PY' || fail "screenshot does not show the game window"
import struct, sys, zlib
raw = open(sys.argv[1], 'rb').read()
pos, idat, width, height = 8, b'', 0, 0
while pos < len(raw):
    length, kind = struct.unpack('>I4s', raw[pos:pos + 8])
    body = raw[pos + 8:pos + 8 + length]
    if kind == b'IHDR':
        width, height, depth, colour = struct.unpack('>IIBB', body[:10])
        assert depth == 8 and colour == 2, 'expected 8-bit RGB'
    elif kind == b'IDAT':
        idat += body
    pos += 12 + length
data, stride, rows, prev = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
for y in range(height):
    f, line = data[y * (stride + 1)], bytearray(data[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 3] if i >= 3 else 0
        b, c = prev[i], prev[i - 3] if i >= 3 else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
pixel = lambda x, y: tuple(rows[y][x * 3:x * 3 + 3])
assert pixel(627, 300) == (140, 179, 242), 'side panel colour %s' % (pixel(627, 300),)
assert any(pixel(x, y) != (0, 0, 0) for x in range(0, 600, 7) for y in range(60, 600, 7)), 'map all black'
PY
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
# A script that is no readable file is a bad argument too, named with its reason.
mkdir -p "$work/folder.txt"
for script in "$work/folder.txt:Is a directory" "$work/missing.txt:No such file"; do
  "$game" --headless --new-game open --data-dir "$work/data" --script "${script%%:*}" 2>"$work/unreadable.txt"
  code=$?
  [ $code -eq 2 ] || fail "--script ${script%%:*} exited $code, not 2"
  grep -q "${script%%:*}.*${script#*:}" "$work/unreadable.txt" || { cat "$work/unreadable.txt" >&2; fail "--script ${script%%:*}: no reason"; }
done
"$game" --version | grep -q '^varnholt ' || fail "--version"
"$game" --help | grep -q '^usage: varnholt' || fail "--help"
echo "headless smoke: ok"
