#!/usr/bin/env bash
# A save cut short by a kill leaves its temporary file "NAME.PID.tmp" in the data folder; the next start
# removes it, and only it: the games, other files and the temporary of a copy still running stay.
# Arguments: the game binary, the source folder.
set -u
source "$(dirname "$0")/lib/headless.sh"

gone=$(bash -c 'echo $$')  # a process that has ended
mkdir -p "$work/data"
for f in town.sav config.dat "town.sav.$gone.tmp" "config.dat.$gone.tmp" "mission2.dat.$gone.tmp" \
  "town.sav.$$.tmp" town.sav.tmp notes.txt; do
  echo x >"$work/data/$f"
done
printf 'wait 100\nquit\n' >"$work/quit.txt"
run_headless open quit.txt
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "run exited $code"; }
left=$(cd "$work/data" && ls | sort | tr '\n' ' ')
expect_eq "data folder" "$left" "config.dat notes.txt town.sav town.sav.$$.tmp town.sav.tmp "
echo "stale temporaries: ok"
