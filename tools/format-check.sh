#!/usr/bin/env bash
# Checks the C++ sources against .clang-format (clang-format 14). The files in
# tools/format-exempt.txt did not follow it when the check came in; each leaves
# the list when it is formatted, and every other file, new ones included, must
# follow it.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -vxF -f <(grep -v '^#' tools/format-exempt.txt))
"$format" --dry-run --Werror "${files[@]}"
echo "${#files[@]} files follow .clang-format"
