#!/usr/bin/env bash
# A town lives: a player lays a road, five residences, a market and a farm in open play, then lets the
# months run. The first month is replayed here from the rules (growth a fifth of the gap a second, taxes
# and maintenance booked every tick) and held against the saved games; the month end, the status report,
# a tax change and the market view are checked through the saves and the widgets.
# Arguments: the game binary, the source folder.
#
# Window pixel of the middle of tile (x, y) on the unscrolled map: (32 (x - y) + 400, 16 (x + y) - 180).
# STATUS (712, 185); in the report ">" (381, 519) and "X" (551, 98); view letters N (652, 148), M (676, 148).
set -u
source "$(dirname "$0")/lib/headless.sh"

{
  sed -n '/^# The pointer starts/,/^save built.sav/p' "$source_dir/tests/e2e/build_town.sh"
  cat <<'SCRIPT'
# Building took about 600 ms: the first tick comes at 1000 ms and the month of 30 ticks ends at 31000.
wait 29900
save m1.sav
wait 1000
save m2.sav
click 712 185
wait 100
dump-ui status.txt
click 381 519
wait 100
save tax.sav
click 676 148
wait 100
dump-ui view.txt
screenshot market.png
click 551 98
wait 100
dump-ui legend.txt
click 652 148
wait 100
dump-ui normal.txt
# Four more months of 25 ticks.
wait 100000
save m6.sav
dump-ui m6.txt
quit
SCRIPT
} >"$work/town.txt"

run_headless open town.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "town run exited $code"; }

history() { sed -n "$((1307 + ($2 + 4) * 18 + $3))p" "$1" | tr -d '\r'; }  # FILE COLUMN ROW

built=$work/built.sav
m1=$work/m1.sav
m2=$work/m2.sav
tax=$work/tax.sav
m6=$work/m6.sav

# The town as built: no one lives there yet, the month has not begun.
expect_eq "population after building" "$(sav_field "$built" 1 6)" 0
expect_eq "construction this month" "$(sav_field "$built" 7 2)" 180
capacity=$(sav_field "$built" 1 5)
[ "$capacity" -gt 0 ] || fail "the residences hold nobody"

# The first month, 30 ticks, replayed from the rules with the values of the built town.
read -r gold taxes maintenance population <<<"$(awk -v gold="$(sav_field "$built" 1 4)" -v h="$capacity" \
  -v rate="$(sav_field "$built" 11 1)" 'BEGIN {
    p = 0; taxes = 0; maint = 0; bill = 50 + 20  # a market and a farm
    for (t = 1; t <= 30; t++) {
      if (p < h) {
        if ((h - p) / 5 > 1) p += (h - p) / 5
        if ((h - p) / 5 <= 1) p += 1
        if (p >= h) p = h
        p = int(p)
      }
      m = bill / 30; maint += m
      x = (rate * (5 * p) / 100) / 30; taxes += x
      gold = gold - m + x
    }
    printf "%.15g %.15g %.15g %d\n", gold, taxes, maint, p
  }')"
expect_eq "gold after the first month" "$(sav_field "$m1" 1 4)" "$gold"
expect_eq "taxes of the first month" "$(sav_field "$m1" 8 2)" "$taxes"
expect_eq "maintenance of the first month" "$(sav_field "$m1" 8 4)" "$maintenance"
expect_eq "population after the first month" "$(sav_field "$m1" 1 6)" "$population"
expect_eq "month tick after 30 ticks" "$(sav_field "$m1" 11 3)" 30
expect_eq "month still the first" "$(sav_field "$m1" 2 4)" 1
# Column 1 of the history: population, immigration, taxes, maintenance, construction, net income,
# food production, consumption, store.
int() { awk -v v="$1" 'BEGIN { i = int(v); if (i > v) i--; print i }'; }
# The whole part of a month's sum of shares: short of a whole number only by rounding counts as it.
intsum() { awk -v v="$1" 'BEGIN { i = int(v); if (i > v) i--; a = v < 0 ? -v : v;
  if (i + 1 - v <= 1e-9 * (a > 1 ? a : 1)) i++; print i }'; }
expected_rows=("$population" "$population" "$(intsum "$taxes")" "-$(intsum "$maintenance")" -180
  "$(intsum "$(awk -v a="$taxes" -v b="$maintenance" 'BEGIN { printf "%.17g", a - b - 180 }')")"
  33 "-$(int "$(awk -v p="$population" 'BEGIN { print p / 4 }')")" 0)
for row in 1 2 3 4 5 6 7 8 9; do
  expect_eq "history of month 1, row $row" "$(history "$m1" 1 "$row")" "${expected_rows[$((row - 1))]}"
done

# The month end: the calendar, the month length of the normal speed, the harvest eaten.
expect_eq "month after the month end" "$(sav_field "$m2" 2 4)" 2
expect_eq "history column" "$(sav_field "$m2" 3 2)" 2
expect_eq "month length" "$(sav_field "$m2" 11 4)" 25
expect_eq "month tick" "$(sav_field "$m2" 11 3)" 1
food=$(int "$(awk -v p="$population" 'BEGIN { print 400 / 12 - p / 4 }')")
[ "$food" -lt 0 ] && food=0
expect_eq "food after the month end" "$(sav_field "$m2" 6 6)" "$food"
expect_eq "construction cleared" "$(sav_field "$m2" 7 2)" 0

# The status report: two months so far, the first with its values.
expect_eq "report" "$(widget status.txt statusframe)" "1|STATUS REPORT"
expect_eq "month label 1" "$(widget status.txt mon1lbl)" "1|1/1715"
expect_eq "month label 2" "$(widget status.txt mon2lbl)" "1|2/1715"
expect_eq "month label 3" "$(widget status.txt mon3lbl)" "1|"
expect_eq "taxes of month 1 in the report" "$(widget status.txt 'stlbl1(2)')" "1|$(intsum "$taxes")"
expect_eq "construction of month 1 in the report" "$(widget status.txt 'stlbl1(4)')" "1|-180"
expect_eq "population of month 2 in the report" "$(widget status.txt 'stlbl2(0)')" "1|$population"
expect_eq "date" "$(widget status.txt tarih)" "1|Date: 2 / 1715"

# ">" raises the tax to 20 %: every residence tile holds less at once, the people follow at the next tick.
expect_eq "tax rate" "$(sav_field "$tax" 11 1)" 20
[ "$(sav_field "$tax" 1 5)" -lt "$capacity" ] || fail "the capacity did not fall with the higher tax"
expect_eq "population before the next tick" "$(sav_field "$tax" 1 6)" "$population"

# M with the report open: the market view, the legend waits for the report to close.
expect_eq "view caption" "$(widget view.txt currentview)" "1|Market access"
expect_eq "legend under the report" "$(widget view.txt Frame13)" "0|"
expect_eq "legend after closing the report" "$(widget legend.txt Frame13)" "1|"
expect_eq "back to normal" "$(widget normal.txt currentview)" "1|Normal view"
expect_eq "legend gone" "$(widget normal.txt Frame13)" "0|"

# Four months later.
expect_eq "month" "$(sav_field "$m6" 2 4)" 6
expect_eq "history column" "$(sav_field "$m6" 3 2)" 6
expect_eq "population follows the lower capacity" "$(sav_field "$m6" 1 6)" "$(sav_field "$m6" 1 5)"
expect_eq "population label" "$(widget m6.txt pop1)" "1|Population:$(sav_field "$m6" 1 6)"
for month in 2 3 4 5; do
  expect_eq "population of month $month" "$(history "$m6" "$month" 1)" "$(sav_field "$m6" 1 6)"
  expect_eq "food production of month $month" "$(history "$m6" "$month" 7)" 33
  expect_eq "maintenance of month $month" "$(history "$m6" "$month" 4)" -70
  stored=$(history "$m6" "$month" 9)
  [[ "$stored" =~ ^[0-9]+$ ]] || fail "stored food of month $month is '$stored', not a whole number"
done
[[ "$(sav_field "$m6" 6 6)" =~ ^[0-9]+$ ]] || fail "stored food is not a whole number"

[ -f "$work/market.png" ] || fail "no screenshot"
[ -n "${KEEP_SCREENSHOT:-}" ] && cp "$work/market.png" "$KEEP_SCREENSHOT"
echo "town lives: ok"
