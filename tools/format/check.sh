#!/usr/bin/env bash
# Fails when any C++ file of the tree is not formatted as .clang-format says (`make format` formats them).
# Argument: the source folder.
set -euo pipefail
cd "$1"
if [ -e .git ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
fi
clang-format --dry-run -Werror "${files[@]}"
echo "format check: ${#files[@]} files formatted"
