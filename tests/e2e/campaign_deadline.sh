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

run_from_front_end campaign.txt


expect_eq "briefing title" "$(widget briefing.txt brieftitle)" "1|MISSION 1"
expect_eq "briefing goal" "$(widget briefing.txt briefgoal)" "1| 500 people and 1500 food in two years"
expect_eq "date at the start" "$(widget opened.txt tarih)" "1|Date: 1 / 1715"
expect_eq "gold of mission 1" "$(widget opened.txt para1)" "1|Gold:400"
# Nothing is judged before the deadline: December 1716 is still being played.
expect_eq "month before the deadline" "$(sav_field "$work/before.sav" 2 4)" 12
expect_eq "year before the deadline" "$(sav_field "$work/before.sav" 2 3)" 1716
expect_eq "result" "$(widget judged.txt mscomplbl)" "1|MISSION FAILED"
expect_eq "date judged" "$(sav_field "$work/judged.sav" 2 3)/$(sav_field "$work/judged.sav" 2 4)" "1717/1"

expect_eq "main menu" "$(widget back.txt main)" "1|"
expect_eq "game window gone" "$(widget back.txt gmmenu)" ""
[ ! -e "$work/data/config.dat" ] || fail "a failed mission wrote config.dat"
[ -z "$(ls "$work/data"/mission*.dat 2>/dev/null)" ] || fail "a failed mission wrote a continuation file"
echo "campaign deadline: ok"
