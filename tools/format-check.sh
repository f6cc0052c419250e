#!/usr/bin/env bash
# Checks every C++ source against .clang-format (clang-format 14).
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files '*.cpp' '*.h')
"$format" --dry-run --Werror "${files[@]}"
echo "${#files[@]} files follow .clang-format"
