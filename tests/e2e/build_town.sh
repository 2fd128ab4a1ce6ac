#!/usr/bin/env bash
# A player founds a small town in open play: a road, a row of residences along it, a market and a farm,
# then a spur road with one more residence. Demolishing the spur's last tile cuts that residence off the
# roads; the warning shows, and once the 7.5-second wait has passed the residence is gone. The saved games
# and the screen are checked afterwards.
# Arguments: the game binary, the source folder.
#
# Window pixel of the middle of tile (x, y) on the unscrolled map: (32 (x - y) + 400, 16 (x + y) - 180).
# Tool labels of the BUILD MODE box: Road (676, 360), Residence (749, 361), Farm (676, 392),
# Market (748, 392), Demolish (712, 487); INFO (676, 261).
set -u
source "$(dirname "$0")/lib/headless.sh"

cat >"$work/town.txt" <<'SCRIPT'
# The pointer starts over the side panel, away from the edges that scroll the map.
move 676 300
wait 100
# Road: (10, 14) .. (18, 14), left to right.
click 676 360
wait 20
click 272 204
wait 20
click 304 220
wait 20
click 336 236
wait 20
click 368 252
wait 20
click 400 268
wait 20
click 432 284
wait 20
click 464 300
wait 20
click 496 316
wait 20
click 528 332
wait 20
# Market below the road at (12, 15).
click 748 392
wait 20
click 304 252
wait 20
# Residences above the road at (10, 12), (12, 12), (14, 12), (16, 12).
click 749 361
wait 20
click 336 172
wait 20
click 400 204
wait 20
click 464 236
wait 20
click 528 268
wait 20
# A spur down from (18, 14): (18, 15), (18, 16), (18, 17), and a residence at (19, 17) beside its end.
click 676 360
wait 20
click 496 348
wait 20
click 464 364
wait 20
click 432 380
wait 20
click 749 361
wait 20
click 464 396
wait 20
# A farm away from the roads at (22, 20).
click 676 392
wait 20
click 464 492
wait 20
save built.sav
# Demolish the spur's end (18, 17): the residence at (19, 17) has no road left beside it.
click 712 487
wait 20
click 432 380
wait 300
dump-ui warned.txt
wait 8000
save after.sav
# INFO on the first residence.
click 676 261
wait 20
click 336 172
wait 20
dump-ui info.txt
screenshot town.png
quit
SCRIPT

run_headless open town.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "town run exited $code"; }

# line FILE N: line N of a saved game without its CR; field FILE N F: field F of it.
line() { sed -n "${2}p" "$1" | tr -d '\r'; }
field() { line "$1" "$2" | cut -d, -f"$3"; }
# Tile lines: x outer, y inner over 0..35, after the 11 header lines.
tile_line() { echo $((12 + $1 * 36 + $2)); }
tile_field() { field "$1" "$(tile_line "$2" "$3")" "$4"; }  # FILE X Y F (1 code ... 11 buildingId)
# Coverage: service k outermost, then y, then x over 0..30; roadReach and serviceAccess per cell.
coverage_line() { echo $((11 + 1296 + 990 + 10 + 1 + (($1 - 1) * 961 + $3 * 31 + $2) * 2)); }  # K X Y
road_reach() { line "$1" "$(coverage_line "$2" "$3" "$4")"; }
service_access() { line "$1" $(($(coverage_line "$2" "$3" "$4") + 1)); }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || fail "$1 is '$2', not '$3'"
}

for f in built after; do
  [ "$(wc -l <"$work/$f.sav")" -eq 11917 ] || fail "$f.sav does not have 11917 lines"
done
built=$work/built.sav
after=$work/after.sav

# 600 gold at the start; 12 roads at 5, 5 residences at 10, a market at 40 and a farm at 30: 180.
# The building took less than a second of game time, before the first tick of the month.
expect "gold after building" "$(field "$built" 1 4)" 420
expect "next building id" "$(field "$built" 6 7)" 20
expect "farm count" "$(field "$built" 6 5)" 1
for t in "10 14 7" "14 14 7" "18 14 7" "18 17 7" "12 15 21" "13 16 24" "10 12 11" "11 13 14" "16 12 11" \
  "17 13 14" "19 17 11" "20 18 14" "22 20 81" "24 22 89" "9 14 0" "19 14 0" "18 18 0"; do
  set -- $t
  expect "code at ($1, $2) after building" "$(tile_field "$built" "$1" "$2" 1)" "$3"
done
# Ids in the order of placement: roads 1..9, the market 10, residences 11..14, the spur 15..17, its
# residence 18, the farm 19.
for t in "10 14 1" "18 14 9" "13 16 10" "10 12 11" "17 13 14" "18 17 17" "20 18 18" "24 22 19"; do
  set -- $t
  expect "building id at ($1, $2)" "$(tile_field "$built" "$1" "$2" 11)" "$3"
done
# The market's tall tiles, and its area over the residences.
expect "market origin on the tall layer" "$(tile_field "$built" 12 15 9)" 1
expect "market +x+y tile flat" "$(tile_field "$built" 13 16 9)" 0
expect "market area on (10, 12)" "$(tile_field "$built" 10 12 3)" 1
expect "no market area on (19, 17)" "$(tile_field "$built" 19 17 3)" 0

# After the demolition: the warning, then the removal of the residence only.
warned=$(awk -F'\t' '$1 == "haber" { print $2 "|" $7 }' "$work/warned.txt")
expect "message bar after the demolition" "$warned" "1|Some buildings lost their road access"
expect "next building id after" "$(field "$after" 6 7)" 20
expect "farm count after" "$(field "$after" 6 5)" 1
for t in "18 17 0" "18 16 7" "19 17 0" "20 17 0" "19 18 0" "20 18 0" "10 12 11" "12 15 21" "22 20 81"; do
  set -- $t
  expect "code at ($1, $2) after the removal" "$(tile_field "$after" "$1" "$2" 1)" "$3"
done
expect "id kept on the removed residence" "$(tile_field "$after" 20 18 11)" 18
# Market access: the road beside the market is reached, the residences along it have access, and the
# demolition cleared the flags of the spur.
for t in "12 14" "10 14" "18 14"; do
  set -- $t
  expect "market reach on road ($1, $2)" "$(road_reach "$after" 1 "$1" "$2")" 1
done
for t in "10 12" "11 13" "16 12" "17 13"; do
  set -- $t
  expect "market access of residence tile ($1, $2)" "$(service_access "$after" 1 "$1" "$2")" 1
done
expect "no school reach anywhere" "$(road_reach "$after" 2 12 14)" 0
expect "no reach left on the demolished tile" "$(road_reach "$after" 1 18 17)" 0

# INFO on the first residence: a tent with market access.
info() { awk -F'\t' -v n="$1" '$1 == n { print $7 }' "$work/info.txt"; }
expect "name" "$(info namlbl)" "TENT"
expect "housing" "$(info poplbl)" "Max. housing:4"
expect "market line" "$(info marlbl)" "Market access:Yes"
expect "school line" "$(info schlbl)" "School access:No"
expect "verdict" "$(info totlbl)" "Total:Bad"

[ -f "$work/town.png" ] || fail "no screenshot"
[ -n "${KEEP_SCREENSHOT:-}" ] && cp "$work/town.png" "$KEEP_SCREENSHOT"
echo "build town: ok"
