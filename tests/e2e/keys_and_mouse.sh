#!/usr/bin/env bash
# The game window's keys and mouse in open play: held arrows, the wheel with and without Shift and a
# middle-button drag move the map (each checked by a road built at the same window pixel, on the tile the
# moved map puts there), the tool letters choose their tools, Escape closes the panels from the top down
# and then opens the game menu, Return saves from the name box, F1 shows and hides the key list and F12
# saves a screenshot under the data folder.
# Arguments: the game binary, the source folder.
set -u
source "$(dirname "$0")/lib/headless.sh"

# The pointer tick runs every 25 ms from the window's opening, so a key pressed on a tick and held for
# 100 ms moves the map a step at once and one on each of four more ticks.
cat >"$work/keys.txt" <<'SCRIPT'
wait 250
move 300 300
wait 25
save base.sav
# Five steps left: 320 pixels.
key-down Left
wait 100
key-up Left
wait 100
click 300 300
# Two steps down and two right at the same time.
key-down Down
key-down Right
wait 25
key-up Down
key-up Right
wait 100
click 300 300
# Two notches away from the player: up 64 pixels; one with Shift: left 64.
wheel 2
click 300 300
wheel 1 shift
click 300 300
# The map follows the pointer: dragged 64 right and 32 up.
press 300 300 middle
move 332 284
move 364 268
release 364 268 middle
click 300 300
# Held for a second the map stops at its right-hand limit; a tap moves it one step back.
key-down Right
wait 1000
key-up Right
key Left
click 300 300
move 310 305
wait 100
save roads.sav
screenshot scrolled.png

# Tool keys, in either case; School is still locked.
key H
dump-ui tool_h.txt
key f
dump-ui tool_f.txt
key M
dump-ui tool_m.txt
key X
dump-ui tool_x.txt
key S
dump-ui tool_s.txt
key I
dump-ui tool_i.txt
key R
dump-ui tool_r.txt

# Escape from the top down: the key list over the status report over the preferences.
click 712 225
click 712 185
key F1
wait 50
dump-ui help.txt
screenshot help.png
key Escape
dump-ui esc1.txt
key Escape
dump-ui esc2.txt
key Escape
dump-ui esc3.txt
key Escape
dump-ui esc4.txt
key Escape
dump-ui esc5.txt

# The save dialog: Escape in the name box cancels, Return saves.
key Escape
click 358 266
type abandoned
key Escape
dump-ui cancelled.txt
click 358 266
type keys town
key Return
wait 300
dump-ui saved.txt

key F12
wait 300
dump-ui shot.txt

# P stops the game's time for two months of clock while a road still goes down; Pause starts it again.
dump-ui before_pause.txt
key P
wait 60000
click 676 360
click 400 300
wait 300
dump-ui paused.txt
screenshot paused.png
key Pause
wait 60000
dump-ui resumed.txt
quit
SCRIPT

run_headless open keys.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "the run exited $code"; }

# The tiles whose code changed between two saved games, as "x y code" (tile lines: x outer, y inner over
# 0..35, after the 11 header lines).
changed_tiles() {
  paste -d' ' <(sed -n '12,1307p' "$1" | tr -d '\r' | cut -d, -f1) <(sed -n '12,1307p' "$2" | tr -d '\r' | cut -d, -f1) |
    awk '$1 != $2 { n = NR - 1; print int(n / 36), n % 36, $2 }'
}
# From tile (14, 17) under window pixel (300, 300) of the centred map: 64 pixels of view to the left are
# a tile less along x and one more along y, 32 pixels up a tile less along both.
roads=$(changed_tiles "$work/base.sav" "$work/roads.sav" | sort -n -k1,1 -k2,2 | tr '\n' ' ')
expect_eq "roads built after each scroll" "$roads" "9 22 7 10 21 7 10 23 7 11 20 7 13 22 7 26 7 7 "

expect_eq "H" "$(widget tool_h.txt buildcurrent)" "1|Current:House"
expect_eq "f" "$(widget tool_f.txt buildcurrent)" "1|Current:Farm"
expect_eq "M" "$(widget tool_m.txt buildcurrent)" "1|Current:Market"
expect_eq "X" "$(widget tool_x.txt buildcurrent)" "1|Current:Demolish"
expect_eq "S (locked)" "$(widget tool_s.txt buildcurrent)" "1|Current:Demolish"
expect_eq "I" "$(widget tool_i.txt Label4)" "1|INFO MODE"
expect_eq "I shows the tile panel" "$(widget tool_i.txt tileinfo | cut -d'|' -f1)" 1
expect_eq "R back in build mode" "$(widget tool_r.txt Label4)" "1|BUILD MODE"
expect_eq "R" "$(widget tool_r.txt buildcurrent)" "1|Current:Road"

shown() { widget "$1" "$2" | cut -d'|' -f1; }
panels() { echo "$(shown "$1" keyhelp)$(shown "$1" statusframe)$(shown "$1" showpref)$(shown "$1" gamemenu)"; }
expect_eq "help, status, preferences open" "$(panels help.txt)" 1110
expect_eq "first Escape" "$(panels esc1.txt)" 0110
expect_eq "second Escape" "$(panels esc2.txt)" 0010
expect_eq "third Escape" "$(panels esc3.txt)" 0000
expect_eq "fourth Escape opens the game menu" "$(panels esc4.txt)" 0001
expect_eq "fifth Escape closes it" "$(panels esc5.txt)" 0000
expect_eq "key list caption" "$(widget help.txt keyhelp)" "1|KEYS AND MOUSE"

expect_eq "Escape in the name box" "$(shown cancelled.txt framesave)$(shown cancelled.txt gamemenu)" 01
[ ! -e "$work/data/abandoned.sav" ] || fail "a cancelled save wrote abandoned.sav"
expect_eq "Return saved" "$(shown saved.txt framesave)" 0
expect_eq "save notice" "$(widget saved.txt haber)" "1|Game saved"
[ -f "$work/data/keys town.sav" ] || fail "Return wrote no 'keys town.sav'"

expect_eq "screenshot notice" "$(widget shot.txt haber)" "1|Screenshot saved"
shots=$(ls "$work/data/screenshots")
[[ "$shots" =~ ^varnholt-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "screenshots/ holds '$shots'"
# A PNG of 800 x 600: the signature, then the header's width and height.
expect_eq "PNG signature" "$(head -c 8 "$work/data/screenshots/$shots" | od -An -tx1 | tr -d ' \n')" 89504e470d0a1a0a
expect_eq "PNG size" "$(od -An -tu1 -j16 -N8 "$work/data/screenshots/$shots" | tr -s ' ' | sed 's/^ //')" \
  "0 0 3 32 0 0 2 88"
[ -n "${KEEP_SCREENSHOTS:-}" ] && cp "$work/scrolled.png" "$work/help.png" "$KEEP_SCREENSHOTS"
echo "keys and mouse: ok"

field() { widget "$1" "$2" | cut -d'|' -f2; }
expect_eq "date while paused" "$(field paused.txt tarih)" "$(field before_pause.txt tarih)"
expect_eq "message bar while paused" "$(widget paused.txt haber)" "1|PAUSED"
[ "$(field paused.txt para1)" != "$(field before_pause.txt para1)" ] || fail "no road was paid for while paused"
[ "$(field resumed.txt tarih)" != "$(field paused.txt tarih)" ] || fail "the date stood still after Pause"
[ "$(widget resumed.txt haber)" != "1|PAUSED" ] || fail "PAUSED stayed on the message bar"
