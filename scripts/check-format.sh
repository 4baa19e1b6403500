#!/usr/bin/env bash
# Checks that every C++ source the repository tracks is formatted by
# .clang-format (clang-format 14, installed by scripts/setup.sh). With --fix it
# formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 "${mode[@]}"
