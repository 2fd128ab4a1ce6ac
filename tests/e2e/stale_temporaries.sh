#!/usr/bin/env bash
# A save cut short by a kill leaves its temporary file "NAME.PID.tmp" beside the file it was to replace;
# the next start removes those of the game's own files, in the data folder and the options folder, and
# only those: the games, the player's other files (named like a temporary or not) and the temporary of a
# copy still running stay.
# Arguments: the game binary, the source folder.
set -u
source "$(dirname "$0")/lib/headless.sh"

gone=$(bash -c 'echo $$')  # a process that has ended
mkdir -p "$work/data" "$work/cfg"
for f in town.sav config.dat "town.sav.$gone.tmp" "config.dat.$gone.tmp" "mission2.dat.$gone.tmp" \
  "town.sav.$$.tmp" town.sav.tmp notes.txt thesis.2024.tmp "notes.txt.$gone.tmp" "varnholt.ini.$gone.tmp"; do
  echo x >"$work/data/$f"
done
for f in "varnholt.ini.$gone.tmp" "varnholt.ini.$$.tmp" "settings.ini.$gone.tmp"; do
  echo x >"$work/cfg/$f"
done
printf 'wait 100\nquit\n' >"$work/quit.txt"
(cd "$work" && "$game" --headless --new-game open --seed 1 --data-dir "$work/data" --config-dir "$work/cfg" \
  --assets "$source_dir/assets" --script quit.txt) 2>"$work/err.txt"
code=$?
[ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "run exited $code"; }
left=$(cd "$work/data" && ls | sort | tr '\n' ' ')
expect_eq "data folder" "$left" \
  "config.dat notes.txt notes.txt.$gone.tmp thesis.2024.tmp town.sav town.sav.$$.tmp town.sav.tmp varnholt.ini.$gone.tmp "
left=$(cd "$work/cfg" && ls | sort | tr '\n' ' ')
expect_eq "options folder" "$left" "settings.ini.$gone.tmp varnholt.ini.$$.tmp "
echo "stale temporaries: ok"
