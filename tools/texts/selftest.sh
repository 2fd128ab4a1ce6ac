#!/usr/bin/env bash
# The text check on a tree of its own: a caption written outside the catalogue fails it, the same text
# listed in allowed.txt passes, and a listed line the code no longer has fails it again.
# Argument: the source folder (the check is taken from there).
set -u
check="$1/tools/texts/check.py"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/render" "$root/tools/texts"
printf 'void F(W& w) {\n  w.caption = "Hello there";  // "not this"\n  if (key == "Escape") {}\n}\n' >"$root/src/render/panel.cpp"
printf 'std::string T() { return "In the catalogue"; }\n' >"$root/src/render/texts.cpp"
: >"$root/tools/texts/allowed.txt"
python3 "$check" --root "$root" 2>/dev/null && { echo "FAIL: a caption outside the catalogue passed"; exit 1; }
echo "src/render/panel.cpp: Hello there" >"$root/tools/texts/allowed.txt"
python3 "$check" --root "$root" >/dev/null || { echo "FAIL: a listed caption failed"; exit 1; }
printf 'void F() {}\n' >"$root/src/render/panel.cpp"
python3 "$check" --root "$root" 2>/dev/null && { echo "FAIL: a stale listed line passed"; exit 1; }
echo "text check self-test: ok"
