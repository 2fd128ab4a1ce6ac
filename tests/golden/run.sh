#!/usr/bin/env bash
# One golden run: the headless script tests/golden/NAME/script.txt played from the front end with seed 1
# on a data folder that starts as NAME/data-before/ (or empty). Everything the run leaves behind — the
# saved games, UI dumps and screenshots the script writes into its work folder, and the data folder's
# progress, continuation, saved and autosaved games — must equal NAME/expected/ byte for byte, file for
# file. With --update the run writes NAME/expected/ again instead (`make golden` does this for every run).
# Arguments: the game binary, the source folder, the run's name, and --update to regenerate.
set -u
game=$(realpath "$1")
source_dir=$(realpath "$2")
name=$3
update=${4:-}
case_dir=$source_dir/tests/golden/$name
[ -f "$case_dir/script.txt" ] || { echo "FAIL: no script for golden run '$name'" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out/data"
[ -d "$case_dir/data-before" ] && cp -a "$case_dir/data-before/." "$work/out/data/"
cp "$case_dir/script.txt" "$work/script.txt"

# In English whatever the session's language: the expected files are the English run's.
(cd "$work/out" && LANGUAGE= LC_ALL=C.UTF-8 "$game" --headless --seed 1 --data-dir "$work/out/data" --assets "$source_dir/assets" \
  --script "$work/script.txt") >"$work/log.txt" 2>&1
code=$?
if [ $code -ne 0 ]; then
  cat "$work/log.txt" >&2
  echo "FAIL: golden run '$name' exited $code" >&2
  exit 1
fi

if [ "$update" = "--update" ]; then
  rm -rf "$case_dir/expected"
  mkdir -p "$case_dir/expected"
  cp -a "$work/out/." "$case_dir/expected/"
  echo "golden $name: written ($(cd "$case_dir/expected" && find . -type f | wc -l) files)"
  exit 0
fi

[ -d "$case_dir/expected" ] || { echo "FAIL: golden run '$name' has no expected files (make golden)" >&2; exit 1; }
listing() { (cd "$1" && find . -type f | LC_ALL=C sort); }
if ! diff <(listing "$case_dir/expected") <(listing "$work/out") >"$work/files.diff"; then
  echo "FAIL: golden run '$name' wrote other files than expected (< expected, > written):" >&2
  cat "$work/files.diff" >&2
  exit 1
fi
status=0
while IFS= read -r f; do
  if ! cmp -s "$case_dir/expected/$f" "$work/out/$f"; then
    echo "FAIL: golden run '$name': $f differs" >&2
    case $f in
      *.png) ;;
      *) diff "$case_dir/expected/$f" "$work/out/$f" | head -20 >&2 ;;
    esac
    status=1
  fi
done < <(listing "$work/out")
[ $status -eq 0 ] && echo "golden $name: $(listing "$work/out" | wc -l) files equal"
exit $status
