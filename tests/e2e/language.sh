#!/usr/bin/env bash
# The language option, headless, in a session that asks for English: Deutsch chosen on the OPTIONS panel
# turns the open front end into German at once and is written to the options file; the next run starts
# in German from the file, in a C locale and whatever LANGUAGE says; English chosen there turns it back.
# The saved games a German run writes are the English run's bytes (tools/po/drawn_check.py compares
# every golden run's).
# Arguments: the game binary, the source folder.
#
# Front end: OPTIONS (400, 355); its language list (455, 422) opens below it: System, English, Deutsch,
# a row every 17 pixels from 445; X (538, 144).
set -u
source "$(dirname "$0")/lib/headless.sh"

config="$work/config"
run() {
  local script=$1
  (cd "$work" && LANGUAGE= LC_ALL=C "$game" --headless --seed 1 --data-dir "$work/data" --config-dir "$config" \
    --assets "$source_dir/assets" --script "$script") 2>"$work/err.txt"
  local code=$?
  [ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "the run of $script exited $code"; }
}

cat >"$work/german.txt" <<'SCRIPT'
move 100 100
wait 200
click 400 355
wait 200
click 455 422
wait 100
click 455 479
wait 200
dump-ui chosen.txt
click 538 144
wait 200
dump-ui menu.txt
quit
SCRIPT
run german.txt
expect_eq "the language row" "$(widget chosen.txt optlanguagelbl)" "1| Sprache"
expect_eq "the panel's title" "$(widget chosen.txt options)" "1|OPTIONEN"
expect_eq "NEW GAME at once" "$(widget menu.txt mainnew)" "1|NEUES SPIEL"
grep -qx "language = de" "$config/varnholt.ini" || fail "the options file does not say language = de"

cat >"$work/english.txt" <<'SCRIPT'
move 100 100
wait 200
dump-ui started.txt
click 400 355
wait 200
click 455 422
wait 100
click 455 462
wait 200
click 538 144
wait 200
dump-ui menu.txt
quit
SCRIPT
run english.txt
expect_eq "NEW GAME in the next run" "$(widget started.txt mainnew)" "1|NEUES SPIEL"
expect_eq "NEW GAME in English again" "$(widget menu.txt mainnew)" "1|NEW GAME"
grep -qx "language = en" "$config/varnholt.ini" || fail "the options file does not say language = en"
echo "language: ok"
