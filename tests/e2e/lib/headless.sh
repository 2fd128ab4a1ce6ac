# Sourced by the end-to-end scripts, which are called with the game binary and the source folder: sets
# `game`, `source_dir` and `work` (a folder of its own, removed on exit) and offers `fail` and
# `run_headless`. Lives below tests/e2e/ so that it is not run as a test of its own.
game=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# run_headless MODE SCRIPT: a headless game started with --new-game MODE, run in the work folder from the
# given script; what it reports goes to $work/err.txt.
run_headless() {
  (cd "$work" && "$game" --headless --new-game "$1" --seed 1 --data-dir "$work/data" --assets "$source_dir/assets" \
    --script "$2") 2>"$work/err.txt"
}
# run_from_front_end SCRIPT: a headless run that starts, as the program does, on the front end; the test
# fails with what the game reported unless the run ends with 0.
run_from_front_end() {
  (cd "$work" && "$game" --headless --seed 1 --data-dir "$work/data" --assets "$source_dir/assets" \
    --script "$1") 2>"$work/err.txt"
  local code=$?
  [ $code -eq 0 ] || { cat "$work/err.txt" >&2; fail "the run of $1 exited $code"; }
}
# expect WHAT GOT WANT: fails with both values when they differ.
expect_eq() { [ "$2" = "$3" ] || fail "$1 is '$2', not '$3'"; }
# widget FILE NAME: "shown|caption" of a widget in a dump-ui table written in the work folder.
widget() { awk -F'\t' -v n="$2" '$1 == n { print $2 "|" $7 }' "$work/$1"; }
# sav_field FILE LINE FIELD: one field of a saved game, without the line's CR.
sav_field() { sed -n "${2}p" "$1" | tr -d '\r' | cut -d, -f"$3"; }
