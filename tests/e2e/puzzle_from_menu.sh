#!/usr/bin/env bash
# A puzzle played from the front end: NEW GAME, PUZZLE PLAY, Mission 3 ("1600 golds in one year" on a
# map of 9 x 9 with 300 gold). The player raises the tax to 30 %, lays three roads, a market in the middle
# and eleven tents, and waits for the first second of 1716, when the treasury is judged. The puzzle is
# solved: the front end opens on the puzzle list and "config.dat" records the solved puzzle.
# Arguments: the game binary, the source folder.
#
# Front end: NEW GAME (400, 235), PUZZLE PLAY (400, 219), Mission 3 (411, 211). Game window: STATUS
# (712, 185), ">" (381, 519), "X" (551, 98), Road (676, 360), Residence (749, 361), Market (748, 392);
# the middle of tile (x, y) on the unscrolled map is at (32 (x - y) + 400, 16 (x + y) - 180).
set -u
source "$(dirname "$0")/lib/headless.sh"

tile() { echo "click $((32 * ($1 - $2) + 400)) $((16 * ($1 + $2) - 180))"; }
{
  echo "move 100 100"
  echo "wait 200"
  echo "click 400 235"
  echo "wait 100"
  echo "click 400 219"
  echo "wait 100"
  echo "click 411 211"
  # The game window opens 500 ms after the choice, at 900 ms.
  echo "wait 600"
  echo "dump-ui opened.txt"
  echo "click 712 185"
  echo "click 381 519"
  echo "click 381 519"
  echo "click 381 519"
  echo "click 551 98"
  echo "click 676 360"
  for x in 11 12 13 14 15 16 17 18 19; do tile $x 13; done
  for x in 11 12 13 14 15 16 17 18 19; do tile $x 18; done
  for y in 14 15 16 17; do tile 19 $y; done
  echo "click 748 392"
  tile 15 14
  echo "click 749 361"
  for xy in "11 11" "13 11" "15 11" "17 11" "11 14" "13 14" "17 14" "11 16" "13 16" "15 16" "17 16"; do
    tile $xy
  done
  echo "move 700 300"
  echo "save built.sav"
  # Twelve months: 30 ticks, then eleven of 25; the tick at 306900 ms opens 1716 and the goal check of
  # that same second judges the treasury.
  echo "wait 305950"
  echo "save judged.sav"
  echo "dump-ui judged.txt"
  echo "wait 1000"
  echo "dump-ui back.txt"
  echo "screenshot back.png"
} >"$work/puzzle.txt"

run_from_front_end puzzle.txt


expect_eq "goal bar" "$(widget opened.txt goallbl)" "0|Goal: 1600 golds in one year"
expect_eq "mode" "$(sav_field "$work/built.sav" 1 1)" 22
expect_eq "tax rate" "$(sav_field "$work/built.sav" 11 1)" 30
expect_eq "residence tiles" "$(grep -c '^1[1-4],' "$work/built.sav")" 44
expect_eq "year judged" "$(sav_field "$work/judged.sav" 2 3)" 1716
gold=$(sav_field "$work/judged.sav" 1 4)
awk -v g="$gold" 'BEGIN { exit !(g >= 1600) }' || fail "the treasury holds $gold, short of 1600"
expect_eq "result" "$(widget judged.txt mscomplbl)" "1|MISSION COMPLETED"
expect_eq "simulation paused" "$(sav_field "$work/judged.sav" 11 3)" 1

# Back on the puzzle list, with the progress file written: campaign progress 1, puzzle 3 solved.
expect_eq "puzzle list" "$(widget back.txt puzzlelist)" "1|"
expect_eq "main menu" "$(widget back.txt main)" "0|"
[ -f "$work/data/config.dat" ] || fail "no config.dat"
expect_eq "progress file" "$(tr -d '\r' <"$work/data/config.dat")" "1,0,0,1,0,0,0,0,0,0,0"
[ -n "${KEEP_SCREENSHOT:-}" ] && cp "$work/back.png" "$KEEP_SCREENSHOT"
echo "puzzle from menu: ok"
