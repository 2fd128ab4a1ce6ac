#!/usr/bin/env bash
# The translations against the catalogue of texts: po/varnholt.pot must be what xgettext makes of the
# catalogue now (but for its date), and every po/LANG.po must translate every text of it, none fuzzy.
# Arguments: the source folder, xgettext, msgfmt, and xgettext's options as one word.
set -u
src="$1" xgettext="$2" msgfmt="$3" options="$4"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$src" || exit 1
# shellcheck disable=SC2086
"$xgettext" $options --output="$tmp/fresh.pot" src/render/texts.cpp src/render/campaign_texts.h || exit 1
undated() { grep -v '^"POT-Creation-Date:' "$1"; }
if ! diff <(undated po/varnholt.pot) <(undated "$tmp/fresh.pot") >"$tmp/diff"; then
  head -40 "$tmp/diff"
  echo "po/varnholt.pot is stale: run 'cmake --build build --target pot', then msgmerge each po/LANG.po"
  exit 1
fi
status=0
for po in po/*.po; do
  [ -e "$po" ] || continue
  stats=$(LC_ALL=C "$msgfmt" --check --statistics --output-file=/dev/null "$po" 2>&1) || {
    echo "$po: $stats"
    status=1
    continue
  }
  # Every text of the template in the translation, and every one translated.
  if ! LC_ALL=C msgcmp "$po" po/varnholt.pot >"$tmp/cmp" 2>&1; then
    echo "$po: texts of the template it lacks:"
    head -20 "$tmp/cmp"
    status=1
  fi
  case "$stats" in
    *untranslated* | *fuzzy*)
      echo "$po: $stats"
      status=1
      ;;
  esac
done
[ $status -eq 0 ] && echo "translations: the template is fresh and every translation is whole"
exit $status
