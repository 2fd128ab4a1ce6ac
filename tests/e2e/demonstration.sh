#!/usr/bin/env bash
# The demonstration from the front end: DEMO GAME builds a small town by itself, one action a second,
# shows "End of demonstration" and returns to the front end's main menu. The town is saved near the end
# of the script and its buildings are checked at the script's tiles.
# Arguments: the game binary, the source folder.
#
# Front end: DEMO GAME (400, 315).
set -u
source "$(dirname "$0")/lib/headless.sh"

cat >"$work/demo.txt" <<'SCRIPT'
move 100 100
wait 200
click 400 315
# The game window opens 500 ms after the choice, at 700 ms; step n follows n seconds later.
wait 600
dump-ui opened.txt
# Step 110: every building stands.
wait 110000
save town.sav
screenshot town.png
# Step 115: the notice, on the bar from the bar's first tick, a quarter of a second later.
wait 5500
dump-ui notice.txt
# Step 135 ends it; the front end opens again.
wait 20000
dump-ui back.txt
screenshot back.png
quit
SCRIPT

run_from_front_end demo.txt

expect_eq "banner" "$(widget opened.txt demoend)" "1|CLICK HERE TO END"
expect_eq "side panel hidden" "$(widget opened.txt gmmenu | cut -d'|' -f1)" 0

town=$work/town.sav
expect_eq "mode" "$(sav_field "$town" 1 1)" 16
# Tile lines: x outer, y inner over 0..35, after the 11 header lines; the code is the first field.
code_at() { sav_field "$town" $((12 + $1 * 36 + $2)) 1; }
for t in "18 10 7" "18 19 7" "23 10 7" "23 19 7" "23 14 7" "15 10 7" "10 19 7" "10 10 7" "10 14 7" \
  "16 19 7" "17 10 7" \
  "19 11 11" "19 17 11" "21 11 11" "21 17 11" "13 11 11" "11 17 11" "12 20 11" "20 20 11" "12 8 11" "20 8 11" \
  "14 1 81" "17 1 81" "20 1 81" "14 4 81" "17 4 81" "20 4 81" \
  "16 13 21" "16 15 51" "16 11 31" "16 17 31" "24 13 6" "9 15 6"; do
  set -- $t
  expect_eq "code at ($1, $2)" "$(code_at "$1" "$2")" "$3"
done
# Every road, residence and farm of the script: 60 road tiles, 26 residences, 6 farms.
tiles() { sed -n '12,1307p' "$town" | grep -c "^$1,"; }
expect_eq "road tiles" "$(tiles 7)" 60
expect_eq "residence origins" "$(tiles 11)" 26
expect_eq "farm origins" "$(tiles 81)" 6

expect_eq "notice" "$(widget notice.txt haber)" "1|End of demonstration"
expect_eq "main menu" "$(widget back.txt main | cut -d'|' -f1)" 1
[ -n "${KEEP_SCREENSHOT:-}" ] && cp "$work/town.png" "$KEEP_SCREENSHOT"
echo "demonstration: ok"
