#!/usr/bin/env bash
# The tool labels' tip in a headless game of open play: it shows only once the pointer has rested half a
# second of the game's timer time on a label (the Farm's) or on a locked tool's place (the Church's), with
# the tool's lines, and goes at a click.
# Arguments: the game binary, the source folder.
set -u
source "$(dirname "$0")/lib/headless.sh"

cat >"$work/tips.txt" <<'SCRIPT'
move 300 300
wait 200
dump-ui away.txt
move 676 392
wait 400
dump-ui resting.txt
wait 200
dump-ui farm.txt
click 676 392
dump-ui clicked.txt
wait 1000
dump-ui after_click.txt
move 677 424
wait 600
dump-ui church.txt
quit
SCRIPT
run_headless open tips.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "script run exited $code"; }

expect_eq "the tip away from the labels" "$(widget away.txt tooltip)" "0|"
expect_eq "the tip before half a second" "$(widget resting.txt tooltip)" "0|"
expect_eq "the Farm's tip" "$(widget farm.txt tooltip)" "1|"
expect_eq "the Farm's name" "$(widget farm.txt 'tooltipline(0)')" "1|Farm"
expect_eq "the Farm's price" "$(widget farm.txt 'tooltipline(1)')" "1|Price: 30 gold"
expect_eq "the Farm's size" "$(widget farm.txt 'tooltipline(2)')" "1|Size: 3 x 3 tiles"
expect_eq "the Farm's maintenance" "$(widget farm.txt 'tooltipline(3)')" "1|Maintenance: 20 gold a month"
expect_eq "the Farm's road" "$(widget farm.txt 'tooltipline(4)')" "1|Needs no road"
expect_eq "the Farm's yield" "$(widget farm.txt 'tooltipline(5)')" "1|Brings 400 food a year into the store"
expect_eq "a line the Farm does not fill" "$(widget farm.txt 'tooltipline(6)')" "0|"
expect_eq "the tip at the click" "$(widget clicked.txt tooltip)" "0|"
expect_eq "the tip resting on after the click" "$(widget after_click.txt tooltip)" "0|"
expect_eq "the Farm chosen by the click" "$(widget clicked.txt buildcurrent)" "1|Current:Farm"
expect_eq "the Church's hidden label" "$(widget church.txt 'command1(4)')" "0|Church"
expect_eq "the Church's place" "$(widget church.txt 'tooltipline(0)')" "1|Church"
expect_eq "the Church's population" "$(widget church.txt 'tooltipline(1)')" \
  "1|Comes when the town has 100 inhabitants"
expect_eq "a line the Church does not fill" "$(widget church.txt 'tooltipline(2)')" "0|"
