#!/usr/bin/env bash
# Builds everything and runs the whole test suite: the regular build, a bounded fuzzing run and the
# AddressSanitizer build of the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/setup.sh"

echo "== build and test (RelWithDebInfo)"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

if [ -f "$root/fuzz/CMakeLists.txt" ]; then
  echo "== fuzzing"
  bash "$root/scripts/build.sh" "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVX_BUILD_FUZZ=ON -DVX_BUILD_TESTS=OFF -DVX_BUILD_BENCH=OFF
  bash "$root/fuzz/run.sh" "$root/build-fuzz" 30
fi

echo "== build and test under AddressSanitizer"
bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=address,undefined -DVX_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"
