#!/usr/bin/env bash
# Walkers in open play: a long straight road along x with tents on one side and markets and tents on the
# other. Once 20 people live there the spawner puts walkers on the road; the saved game records the last
# slot it filled. KEEP_SCREENSHOT keeps a picture of them.
# Arguments: the game binary, the source folder.
#
# Window pixel of the middle of tile (x, y) on the unscrolled map: (32 (x - y) + 400, 16 (x + y) - 180).
# Tool labels: Road (676, 360), Residence (749, 361), Market (748, 392).
set -u
source "$(dirname "$0")/lib/headless.sh"

tile() { echo "click $((32 * ($1 - $2) + 400)) $((16 * ($1 + $2) - 180))"; echo "wait 20"; }
{
  echo "move 676 300"
  echo "wait 100"
  echo "click 676 360"
  for x in $(seq 4 20); do tile "$x" 15; done
  echo "click 749 361"
  for x in 4 6 8 10 12 14 16 18; do tile "$x" 13; done
  for x in 8 10 14 16; do tile "$x" 16; done
  echo "click 748 392"
  for x in 6 12 18; do tile "$x" 16; done
  echo "move 676 300"
  echo "save early.sav"
  echo "wait 40000"
  echo "save town.sav"
  # The unlock notice of the church stands over the map: OK hides it.
  echo "click 348 327"
  echo "wait 100"
  echo "screenshot walkers.png"
  echo "quit"
} >"$work/walkers.txt"

run_headless open walkers.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "walkers run exited $code"; }

# Line 1 field 6 is the population, line 2 field 8 the last walker slot filled; the tiles follow the 11
# header lines, x outer and y inner over 0..35, the code first.
code_at() { sav_field "$work/town.sav" $((12 + $1 * 36 + $2)) 1; }
for t in "4 15 7" "20 15 7" "4 13 11" "18 13 11" "8 16 11" "16 16 11" "6 16 21" "18 16 21"; do
  set -- $t
  expect_eq "code at ($1, $2)" "$(code_at "$1" "$2")" "$3"
done
early=$(sav_field "$work/early.sav" 1 6)
awk -v p="$early" 'BEGIN { exit !(p < 20) }' || fail "already $early people before the first tick"
expect_eq "no walker before 20 people" "$(sav_field "$work/early.sav" 2 8)" 0
people=$(sav_field "$work/town.sav" 1 6)
awk -v p="$people" 'BEGIN { exit !(p >= 20) }' || fail "only $people people"
slot=$(sav_field "$work/town.sav" 2 8)
awk -v s="$slot" 'BEGIN { exit !(s >= 1 && s <= 10) }' || fail "no walker placed (last slot '$slot')"
[ -n "${KEEP_SCREENSHOT:-}" ] && cp "$work/walkers.png" "$KEEP_SCREENSHOT"
echo "walkers: ok"
