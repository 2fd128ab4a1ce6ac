#!/usr/bin/env bash
# A town saved and loaded again the way a player does it, from the front end: NEW GAME, OPEN PLAY and
# "Play " start a game; a road, a market and four residences go down and a month passes; GAME MENU,
# SAVE GAME, a typed name and "Save" write the game; QUIT GAME leads back to the front end, whose LOAD
# GAME opens the game window straight into the load dialog. A second run picks the game from that list
# (at the row the first run's dump shows) and loads it. The loaded game, saved again, must equal the
# saved one except for the information tool a load chooses.
# Arguments: the game binary, the source folder.
#
# Front end: NEW GAME (400, 235), OPEN PLAY (400, 259), "Play " (311, 435), LOAD GAME (400, 275). Game
# window: GAME MENU (712, 529); in the game menu SAVE GAME (358, 266), QUIT GAME (358, 354); in the save
# dialog the name box (325, 231) and "Save" (293, 499); in the load dialog opened for loading " Load "
# (343, 437). Tile (x, y) on the unscrolled map: (32 (x - y) + 400, 16 (x + y) - 180).
set -u
source "$(dirname "$0")/lib/headless.sh"

cat >"$work/save.txt" <<'SCRIPT'
move 100 100
wait 200
click 400 235
wait 100
click 400 259
wait 100
click 311 435
# The game window opens 500 ms after the choice.
wait 600
move 676 300
# Road (10, 14) .. (18, 14), a market below it at (12, 15), residences above it.
click 676 360
click 272 204
click 304 220
click 336 236
click 368 252
click 400 268
click 432 284
click 464 300
click 496 316
click 528 332
click 748 392
click 304 252
click 749 361
click 336 172
click 400 204
click 464 236
click 528 268
wait 40000
click 712 529
wait 20
click 358 266
wait 20
click 325 231
type my town
dump-ui save_dialog.txt
screenshot save_dialog.png
click 293 499
save a.sav
# The message bar shows its notice at its next tick.
wait 300
dump-ui saved.txt
click 712 529
wait 20
click 358 354
wait 100
dump-ui front_end.txt
click 400 275
wait 600
dump-ui load_dialog.txt
screenshot load_dialog.png
quit
SCRIPT

run_from_front_end save.txt

expect_eq "save dialog" "$(widget save_dialog.txt framesave)" "1|SAVE GAME"
expect_eq "typed name" "$(widget save_dialog.txt savename)" "1|my town"
expect_eq "after Save" "$(widget saved.txt framesave)" "0|SAVE GAME"
expect_eq "message bar" "$(widget saved.txt haber)" "1|Game saved"
[ -f "$work/data/my town.sav" ] || fail "no 'my town.sav' in the data folder"
cmp -s "$work/data/my town.sav" "$work/a.sav" || fail "the dialog's save differs from the script's"
expect_eq "front end after QUIT GAME" "$(widget front_end.txt main)" "1|"
expect_eq "load dialog on opening" "$(widget load_dialog.txt frameload)" "1|LOAD GAME"
expect_eq "side panel while choosing" "$(widget load_dialog.txt sidepanel)" "0|"

# The entry's row, as the dialog shows it.
row=$(awk -F'\t' '$1 ~ /^loadlist\[[0-9]+\]$/ && $7 == "my town.sav" { print $2, $3 + 20, $4 + int($6 / 2) }' \
  "$work/load_dialog.txt")
[ -n "$row" ] || fail "the load list does not show 'my town.sav'"
set -- $row
[ "$1" = 1 ] || fail "the entry is not in view"
entry_x=$2
entry_y=$3

cat >"$work/load.txt" <<SCRIPT
move 100 100
wait 200
click 400 275
wait 600
click $entry_x $entry_y
wait 20
click 343 437
wait 20
dump-ui loading.txt
wait 480
save b.sav
dump-ui loaded.txt
screenshot loaded.png
quit
SCRIPT

run_from_front_end load.txt

expect_eq "loading panel" "$(widget loading.txt loadinglbl)" "1|Loading game.."
expect_eq "message bar after the load" "$(widget loaded.txt haber | cut -d'|' -f2)" "Game loaded"
expect_eq "side panel after the load" "$(widget loaded.txt sidepanel)" "1|"
expect_eq "build box" "$(widget loaded.txt Label4)" "1|INFO MODE"
expect_eq "top bar" "$(widget loaded.txt tarih)" "1|Date: $(sav_field "$work/a.sav" 9 12) / $(sav_field "$work/a.sav" 2 3)"
[ "$(wc -l <"$work/b.sav")" -eq 11917 ] || fail "b.sav does not have 11917 lines"

# A load chooses the information tool (line 1 field 2 and line 9 field 7); it also sets the view, the
# road-removal flag, a working counter and a reserved value to 0, which they already were in play.
expect_eq "tool saved" "$(sav_field "$work/a.sav" 1 2)" 1
expect_eq "tool after the load" "$(sav_field "$work/b.sav" 1 2)" 10
expect_eq "tool after the load (line 9)" "$(sav_field "$work/b.sav" 9 7)" 10
for f in a b; do
  awk -F, -v OFS=, 'NR == 1 { $2 = "tool" } NR == 9 { $7 = "tool" } { print }' "$work/$f.sav" >"$work/$f.masked"
done
if ! cmp -s "$work/a.masked" "$work/b.masked"; then
  diff "$work/a.masked" "$work/b.masked" | head -5 >&2
  fail "the loaded game differs from the saved one"
fi
# The town itself is there: the roads, the market and the four residences.
tiles() { sed -n '12,1307p' "$work/b.sav" | grep -c "$1"; }
expect_eq "road tiles" "$(tiles '^7,')" 9
expect_eq "residence tiles" "$(tiles '^1[1-4],')" 16
expect_eq "market tiles" "$(tiles '^2[1-4],')" 4
if [ -n "${KEEP_SCREENSHOTS:-}" ]; then
  mkdir -p "$KEEP_SCREENSHOTS"
  cp "$work/save_dialog.png" "$work/load_dialog.png" "$work/loaded.png" "$KEEP_SCREENSHOTS/"
fi
echo "save and load: ok"
