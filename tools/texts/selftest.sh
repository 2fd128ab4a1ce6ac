#!/usr/bin/env bash
# The text check on a tree of its own: a caption written outside the catalogue fails it; the same words in
# the catalogue, in a comment, in a key comparison or on a line marked as no text pass.
# Argument: the source folder (the check is taken from there).
set -u
check="$1/tools/texts/check.py"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/render" "$root/src/core"
: >"$root/src/core/catalogue.h"
: >"$root/src/core/catalogue.cpp"
printf 'std::string T() { return "In the catalogue"; }\n' >"$root/src/render/texts.cpp"
printf 'void F(W& w) {\n  w.caption = "Hello there";\n}\n' >"$root/src/render/panel.cpp"
python3 "$check" --root "$root" 2>/dev/null && { echo "FAIL: a caption outside the catalogue passed"; exit 1; }
printf 'void F(W& w) {\n  // "Hello there"\n  if (key == "Escape") {}\n  Send("Open the device");  // not for the player\n}\n' >"$root/src/render/panel.cpp"
python3 "$check" --root "$root" >/dev/null || { echo "FAIL: no text for the player failed the check"; exit 1; }
printf 'constexpr Info kinds[] = {{1, "MARKET"}};\n' >"$root/src/core/catalogue.h"
python3 "$check" --root "$root" 2>/dev/null && { echo "FAIL: a name in the map vocabulary passed"; exit 1; }
echo "text check self-test: ok"
