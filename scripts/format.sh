#!/usr/bin/env bash
# Lays out every tracked C++ source by .clang-format (the generator's golden fixtures excepted: their line numbers
# are part of the expected output). `scripts/format.sh --check` changes nothing and fails when a file would change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/generator/golden/')
if [[ "${1:-}" == "--check" ]]; then
  clang-format-14 --dry-run --Werror "${files[@]}"
else
  clang-format-14 -i "${files[@]}"
fi
