#!/usr/bin/env bash
# The new-year autosave in open play: a road and a residence go down and the game runs on. In December the
# game menu's load list is still empty; the month end that opens January 1716 writes "autosave1.sav" to
# the data folder, and the list shows it. A second run, a fresh game, loads it through the game menu's
# load dialog: the top bar shows January 1716, and the game saved again equals the autosave except for
# the information tool a load chooses.
# Arguments: the game binary, the source folder.
#
# Game window: GAME MENU (712, 529); in the game menu LOAD GAME (358, 310) and its "X" (451, 222); in the
# load dialog " Load " (293, 487) and "Cancel" (405, 487); Road (676, 360), Residence (749, 361). Tile
# (x, y) on the unscrolled map: (32 (x - y) + 400, 16 (x + y) - 180). Month ends: the 31st tick, then
# every 25th; the twelfth, at 306000 ms, opens January 1716.
set -u
source "$(dirname "$0")/lib/headless.sh"

cat >"$work/year.txt" <<'SCRIPT'
move 700 300
wait 1000
# Road (10, 14) .. (14, 14), a residence above it at (12, 12).
click 676 360
click 272 204
click 304 220
click 336 236
click 368 252
click 400 268
click 749 361
click 400 204
move 700 300
wait 304500
click 712 529
wait 20
click 358 310
wait 20
dump-ui december.txt
click 405 487
wait 20
click 451 222
wait 1000
click 712 529
wait 20
click 358 310
wait 20
dump-ui january.txt
quit
SCRIPT

# run_or_fail SCRIPT: a headless open-play run that must end with 0.
run_or_fail() {
  run_headless open "$1"
  local code=$?
  [ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "the run of $1 exited $code"; }
}

run_or_fail year.txt

auto=$work/data/autosave1.sav
expect_eq "date in December" "$(widget december.txt tarih)" "1|Date: 12 / 1715"
expect_eq "load list in December" "$(awk -F'\t' '$1 ~ /^loadlist\[/' "$work/december.txt")" ""
[ -f "$auto" ] || fail "no autosave1.sav in the data folder"
expect_eq "date in January" "$(widget january.txt tarih)" "1|Date: 1 / 1716"
expect_eq "autosave's year and month" "$(sav_field "$auto" 2 3)/$(sav_field "$auto" 2 4)" "1716/1"
expect_eq "autosave's mode" "$(sav_field "$auto" 1 1)" 15
[ "$(wc -l <"$auto")" -eq 11917 ] || fail "autosave1.sav does not have 11917 lines"
expect_eq "other files" "$(cd "$work/data" && ls | grep -v '^autosave1\.sav$' | grep -v '^config\.dat$')" ""
expect_eq "residence tiles" "$(sed -n '12,1307p' "$auto" | grep -c '^1[1-4],')" 4

# The entry's row, as the dialog shows it.
row=$(awk -F'\t' '$1 ~ /^loadlist\[[0-9]+\]$/ && $7 == "autosave1.sav" { print $2, $3 + 20, $4 + int($6 / 2) }' \
  "$work/january.txt")
[ -n "$row" ] || fail "the load list does not show autosave1.sav"
set -- $row
[ "$1" = 1 ] || fail "the entry is not in view"

cat >"$work/load.txt" <<SCRIPT
move 700 300
wait 2000
dump-ui fresh.txt
click 712 529
wait 20
click 358 310
wait 20
click $2 $3
wait 20
click 293 487
wait 500
save again.sav
dump-ui loaded.txt
quit
SCRIPT

run_or_fail load.txt

expect_eq "date of the fresh game" "$(widget fresh.txt tarih)" "1|Date: 1 / 1715"
expect_eq "message bar after the load" "$(widget loaded.txt haber | cut -d'|' -f2)" "Game loaded"
expect_eq "date after the load" "$(widget loaded.txt tarih)" "1|Date: 1 / 1716"
gold=$(awk -v g="$(sav_field "$auto" 1 4)" 'BEGIN { printf "%d", g }')
expect_eq "gold after the load" "$(widget loaded.txt para1)" "1|Gold:$gold"
# A load chooses the information tool (line 1 field 2 and line 9 field 7).
for f in "$auto" "$work/again.sav"; do
  awk -F, -v OFS=, 'NR == 1 { $2 = "tool" } NR == 9 { $7 = "tool" } { print }' "$f" >"$f.masked"
done
if ! cmp -s "$auto.masked" "$work/again.sav.masked"; then
  diff "$auto.masked" "$work/again.sav.masked" | head -5 >&2
  fail "the loaded game differs from the autosave"
fi
echo "autosave: ok"
