#!/usr/bin/env bash
# Builds everything and runs the whole test suite: the layout check, the regular build, a bounded fuzzing run, the
# AddressSanitizer build of the tests and a ThreadSanitizer build of the threaded tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/setup.sh"

echo "== layout (.clang-format; scripts/format.sh lays the sources out)"
bash "$root/scripts/format.sh" --check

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

echo "== threaded tests under ThreadSanitizer"
# Objects and the collector, tasks and the pool, the asynchronous nodes, the process services, WAV loading and JSON
# texts read with the workers' help: only these binaries are built, and each run is bounded.
tsan_dir="$root/build-tsan"
tsan_tests=(tests/object/ObjectTests tests/runtime/RuntimeTests tests/asyncnode/AsyncNodeTests
            tests/process/PlatformProcessTests tests/process/ProcessNodeTests tests/audio/AudioTests
            tests/json/EngineJsonTests)
cmake -S "$root" -B "$tsan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_SANITIZE=thread -DVX_BUILD_BENCH=OFF \
  >/dev/null
cmake --build "$tsan_dir" --target QuillmarshGame $(for test in "${tsan_tests[@]}"; do basename "$test"; done)
for test in "${tsan_tests[@]}"; do
  (cd "$(dirname "$tsan_dir/$test")" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    timeout 900 "./$(basename "$test")")
done
