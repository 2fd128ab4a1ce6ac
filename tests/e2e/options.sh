#!/usr/bin/env bash
# The player's options, headless: a run without --config-dir reads and writes no options file (HOME and
# XDG_CONFIG_HOME point into the work folder, and nothing appears there); with one, OPTIONS in the main
# menu's free row opens the panel (dump-ui shows it), a change is written at once, and a run with
# --windowed over a file that says full screen leaves the display in the file as it was. The next run
# reads the file back: the keys it binds answer in the game window and F1 lists them, + speeds the game up
# with its notice on the message bar, and O opens the same panel there. A damaged file is told in a
# message box naming the file and the line, and is not written. A recording names the options folder in
# its replay and records the window's focus.
# Arguments: the game binary, the source folder.
#
# Front end: OPTIONS (400, 355); its panel: music "<" (403, 264), autosave (455, 392), X (538, 144).
# Game window, the panel opened with O: music "<" (315, 282).
set -u
source "$(dirname "$0")/lib/headless.sh"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$HOME"
config="$work/config"

# run SCRIPT ARGS...: a headless run from the front end with ARGS; exit code 0 or the test fails.
run() {
  local script=$1
  shift
  (cd "$work" && "$game" --headless --seed 1 --data-dir "$work/data" --assets "$source_dir/assets" "$@" \
    --script "$script") 2>"$work/err.txt"
  local code=$?
  [ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "the run of $script exited $code"; }
}

cat >"$work/front.txt" <<'SCRIPT'
move 400 355
wait 60
dump-ui menu.txt
click 400 355
wait 60
dump-ui panel.txt
click 403 264
click 455 392
dump-ui changed.txt
click 538 144
wait 60
dump-ui closed.txt
quit
SCRIPT

# Without --config-dir a headless run changes its options in memory only.
run front.txt
[ -z "$(find "$HOME" -mindepth 1 -not -type d)" ] || fail "a headless run wrote $(find "$HOME" -type f)"
expect_eq "OPTIONS in the main menu" "$(widget menu.txt mainoptions)" "1|OPTIONS"
expect_eq "the hovered entry" "$(awk -F'\t' '$1 == "mainoptions" { print $8 }' "$work/menu.txt")" "#ffff00"
expect_eq "the panel" "$(widget panel.txt options)" "1|OPTIONS"
expect_eq "the main menu under it" "$(widget panel.txt main)" "0|"
expect_eq "the music volume" "$(widget changed.txt optmusic)" "1|90 %"
expect_eq "the autosave" "$(widget changed.txt optautosave)" "1|Off"
expect_eq "the main menu again" "$(widget closed.txt main)" "1|"

# With it, every change is written at once.
run front.txt --config-dir "$config"
[ -f "$config/varnholt.ini" ] || fail "no options file in $config"
grep -qx 'version = 1' "$config/varnholt.ini" || fail "no version line"
grep -qx 'music-volume = 90' "$config/varnholt.ini" || fail "music volume not written"
grep -qx 'autosave = off' "$config/varnholt.ini" || fail "autosave not written"
grep -qx 'display = full-screen' "$config/varnholt.ini" || fail "display not full screen"
[ -z "$(find "$HOME" -mindepth 1 -not -type d)" ] || fail "the player's own folder was written"

# --windowed holds for its run only: neither a run that changes nothing nor one that changes the music
# writes the window into the file.
cp "$config/varnholt.ini" "$work/before.ini"
printf 'wait 100\nquit\n' >"$work/idle.txt"
run idle.txt --config-dir "$config" --windowed --scale 2
cmp -s "$config/varnholt.ini" "$work/before.ini" || fail "--windowed changed the options file"
run front.txt --config-dir "$config" --windowed
grep -qx 'display = full-screen' "$config/varnholt.ini" || fail "--windowed was written: $(grep display "$config/varnholt.ini")"
grep -qx 'music-volume = 80' "$config/varnholt.ini" || fail "the second change was not written"

# The next run reads the file: the keys it binds, + with its notice, O with the panel as the file says.
sed -i 's/^key.road = R$/key.road = Q/; s/^key.key-list = F1$/key.key-list = K/' "$config/varnholt.ini"
cat >"$work/game.txt" <<'SCRIPT'
wait 1000
key H
key Q
dump-ui road.txt
key K
dump-ui keys.txt
key K
key +
dump-ui faster.txt
key O
dump-ui panel.txt
click 315 282
quit
SCRIPT
(cd "$work" && "$game" --headless --new-game open --seed 1 --data-dir "$work/data" --assets "$source_dir/assets" \
  --config-dir "$config" --script game.txt) 2>"$work/err.txt" || { cat "$work/err.txt" >&2; fail "game.txt"; }
expect_eq "Q chooses the road" "$(widget road.txt buildcurrent | cut -c1-14)" "1|Current:Road"
expect_eq "K lists the keys" "$(widget keys.txt keyhelp)" "1|KEYS AND MOUSE"
expect_eq "the road's key" "$(widget keys.txt 'keyname(1)')" "1| Q"
expect_eq "the list's key" "$(widget keys.txt 'keyname(12)')" "1| K"
expect_eq "+" "$(widget faster.txt haber | cut -d'|' -f2)" "Game speed: Fast"
expect_eq "O opens the panel" "$(widget panel.txt options)" "1|OPTIONS"
expect_eq "the music as the file says" "$(widget panel.txt optmusic)" "1|80 %"
grep -qx 'music-volume = 70' "$config/varnholt.ini" || fail "the game window's panel did not write"
grep -qx 'key.road = Q' "$config/varnholt.ini" || fail "the keys of the file were not written back"

# A damaged file: the defaults for its bad line, one message naming it, and the file as it was.
printf 'version = 1\nmusic-volume = 35\nautosave = off\n' >"$config/varnholt.ini"
cp "$config/varnholt.ini" "$work/damaged.ini"
printf 'wait 100\ndump-ui damaged.txt\nkey Return\nclick 400 355\nwait 60\ndump-ui damaged_panel.txt\nquit\n' \
  >"$work/damaged.txt.script"
run damaged.txt.script --config-dir "$config"
message=$(widget damaged.txt '(message box)')
case "$message" in
  "1|The options file $config/varnholt.ini, line 2: music-volume = 35 is not 0 to 100 in steps of 10."*) ;;
  *) fail "the message: $message" ;;
esac
grep -q "music-volume = 35" "$work/err.txt" || fail "the message is not on stderr either"
cmp -s "$config/varnholt.ini" "$work/damaged.ini" || fail "the damaged file was written"
expect_eq "the default for the bad line" "$(widget damaged_panel.txt optmusic)" "1|100 %"
expect_eq "the good line read" "$(widget damaged_panel.txt optautosave)" "1|Off"

# A recording names the folder its replay must read the options from, and the window's focus.
printf 'wait 100\nfocus-out\nwait 100\nfocus-in\nquit\n' >"$work/focus.txt"
run focus.txt --config-dir "$config" --record focus.rec
head -1 "$work/focus.rec" | grep -q -- "--config-dir $config\$" || fail "the replay line: $(head -1 "$work/focus.rec")"
grep -qx focus-out "$work/focus.rec" || fail "focus-out not recorded"
grep -qx focus-in "$work/focus.rec" || fail "focus-in not recorded"
exit 0
