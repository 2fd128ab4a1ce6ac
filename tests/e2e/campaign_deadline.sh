#!/usr/bin/env bash
# A campaign mission that runs out of time: from the front end, NEW GAME, CAMPAIGN, mission 1 and its
# briefing's "Play". The player builds nothing; mission 1 is judged at the month end that turns December
# 1716 into January 1717 and fails. One second later the front end opens on its main menu, and nothing
# has been written: no progress file, no continuation file.
# Arguments: the game binary, the source folder.
#
# Front end: NEW GAME (400, 235), CAMPAIGN (400, 179), mission 1 in the list (303, 175), "Play" (491, 484).
set -u
source "$(dirname "$0")/lib/headless.sh"

cat >"$work/campaign.txt" <<'SCRIPT'
move 100 100
wait 200
click 400 235
wait 100
click 400 179
wait 100
click 303 175
wait 100
dump-ui briefing.txt
click 491 484
# The game window opens at 1000 ms. Month ends: the 31st tick, then every 25th; the 24th month end, at
# 1000 + 606000 ms, opens January 1717 and judges the mission.
wait 900
dump-ui opened.txt
wait 605550
save before.sav
wait 100
dump-ui judged.txt
save judged.sav
wait 1000
dump-ui back.txt
SCRIPT

(cd "$work" && "$game" --headless --seed 1 --data-dir "$work/data" --assets "$source_dir/assets" \
  --script campaign.txt) 2>"$work/err.txt"
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "campaign run exited $code"; }

ui() { awk -F'\t' -v n="$2" '$1 == n { print $2 "|" $7 }' "$work/$1"; }  # FILE WIDGET: shown|caption
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || fail "$1 is '$2', not '$3'"
}
field() { sed -n "${2}p" "$1" | tr -d '\r' | cut -d, -f"$3"; }

expect "briefing title" "$(ui briefing.txt brieftitle)" "1|MISSION 1"
expect "briefing goal" "$(ui briefing.txt briefgoal)" "1| 500 people and 1500 food in two years"
expect "date at the start" "$(ui opened.txt tarih)" "1|Date: 1 / 1715"
expect "gold of mission 1" "$(ui opened.txt para1)" "1|Gold:400"
# Nothing is judged before the deadline: December 1716 is still being played.
expect "month before the deadline" "$(field "$work/before.sav" 2 4)" 12
expect "year before the deadline" "$(field "$work/before.sav" 2 3)" 1716
expect "result" "$(ui judged.txt mscomplbl)" "1|MISSION FAILED"
expect "date judged" "$(field "$work/judged.sav" 2 3)/$(field "$work/judged.sav" 2 4)" "1717/1"

expect "main menu" "$(ui back.txt main)" "1|"
expect "game window gone" "$(ui back.txt gmmenu)" ""
[ ! -e "$work/data/config.dat" ] || fail "a failed mission wrote config.dat"
[ -z "$(ls "$work/data"/mission*.dat 2>/dev/null)" ] || fail "a failed mission wrote a continuation file"
echo "campaign deadline: ok"
