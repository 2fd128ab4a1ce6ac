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

line() { sed -n "${2}p" "$1" | tr -d '\r'; }
field() { line "$1" "$2" | cut -d, -f"$3"; }
history() { line "$1" $((1307 + ($2 + 4) * 18 + $3)); }  # FILE COLUMN ROW
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || fail "$1 is '$2', not '$3'"
}
ui() { awk -F'\t' -v n="$2" '$1 == n { print $2 "|" $7 }' "$work/$1"; }  # FILE WIDGET: visible|caption

built=$work/built.sav
m1=$work/m1.sav
m2=$work/m2.sav
tax=$work/tax.sav
m6=$work/m6.sav

# The town as built: no one lives there yet, the month has not begun.
expect "population after building" "$(field "$built" 1 6)" 0
expect "construction this month" "$(field "$built" 7 2)" 180
capacity=$(field "$built" 1 5)
[ "$capacity" -gt 0 ] || fail "the residences hold nobody"

# The first month, 30 ticks, replayed from the rules with the values of the built town.
read -r gold taxes maintenance population <<<"$(awk -v gold="$(field "$built" 1 4)" -v h="$capacity" \
  -v rate="$(field "$built" 11 1)" 'BEGIN {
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
expect "gold after the first month" "$(field "$m1" 1 4)" "$gold"
expect "taxes of the first month" "$(field "$m1" 8 2)" "$taxes"
expect "maintenance of the first month" "$(field "$m1" 8 4)" "$maintenance"
expect "population after the first month" "$(field "$m1" 1 6)" "$population"
expect "month tick after 30 ticks" "$(field "$m1" 11 3)" 30
expect "month still the first" "$(field "$m1" 2 4)" 1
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
  expect "history of month 1, row $row" "$(history "$m1" 1 "$row")" "${expected_rows[$((row - 1))]}"
done

# The month end: the calendar, the month length of the normal speed, the harvest eaten.
expect "month after the month end" "$(field "$m2" 2 4)" 2
expect "history column" "$(field "$m2" 3 2)" 2
expect "month length" "$(field "$m2" 11 4)" 25
expect "month tick" "$(field "$m2" 11 3)" 1
food=$(int "$(awk -v p="$population" 'BEGIN { print 400 / 12 - p / 4 }')")
[ "$food" -lt 0 ] && food=0
expect "food after the month end" "$(field "$m2" 6 6)" "$food"
expect "construction cleared" "$(field "$m2" 7 2)" 0

# The status report: two months so far, the first with its values.
expect "report" "$(ui status.txt statusframe)" "1|STATUS REPORT"
expect "month label 1" "$(ui status.txt mon1lbl)" "1|1/1715"
expect "month label 2" "$(ui status.txt mon2lbl)" "1|2/1715"
expect "month label 3" "$(ui status.txt mon3lbl)" "1|"
expect "taxes of month 1 in the report" "$(ui status.txt 'stlbl1(2)')" "1|$(intsum "$taxes")"
expect "construction of month 1 in the report" "$(ui status.txt 'stlbl1(4)')" "1|-180"
expect "population of month 2 in the report" "$(ui status.txt 'stlbl2(0)')" "1|$population"
expect "date" "$(ui status.txt tarih)" "1|Date: 2 / 1715"

# ">" raises the tax to 20 %: every residence tile holds less at once, the people follow at the next tick.
expect "tax rate" "$(field "$tax" 11 1)" 20
[ "$(field "$tax" 1 5)" -lt "$capacity" ] || fail "the capacity did not fall with the higher tax"
expect "population before the next tick" "$(field "$tax" 1 6)" "$population"

# M with the report open: the market view, the legend waits for the report to close.
expect "view caption" "$(ui view.txt currentview)" "1|Market access"
expect "legend under the report" "$(ui view.txt Frame13)" "0|"
expect "legend after closing the report" "$(ui legend.txt Frame13)" "1|"
expect "back to normal" "$(ui normal.txt currentview)" "1|Normal view"
expect "legend gone" "$(ui normal.txt Frame13)" "0|"

# Four months later.
expect "month" "$(field "$m6" 2 4)" 6
expect "history column" "$(field "$m6" 3 2)" 6
expect "population follows the lower capacity" "$(field "$m6" 1 6)" "$(field "$m6" 1 5)"
expect "population label" "$(ui m6.txt pop1)" "1|Population:$(field "$m6" 1 6)"
for month in 2 3 4 5; do
  expect "population of month $month" "$(history "$m6" "$month" 1)" "$(field "$m6" 1 6)"
  expect "food production of month $month" "$(history "$m6" "$month" 7)" 33
  expect "maintenance of month $month" "$(history "$m6" "$month" 4)" -70
  stored=$(history "$m6" "$month" 9)
  [[ "$stored" =~ ^[0-9]+$ ]] || fail "stored food of month $month is '$stored', not a whole number"
done
[[ "$(field "$m6" 6 6)" =~ ^[0-9]+$ ]] || fail "stored food is not a whole number"

[ -f "$work/market.png" ] || fail "no screenshot"
[ -n "${KEEP_SCREENSHOT:-}" ] && cp "$work/market.png" "$KEEP_SCREENSHOT"
echo "town lives: ok"
