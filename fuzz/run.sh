#!/usr/bin/env bash
# Runs the XML fuzz target for about a minute on a scratch copy of fuzz/corpus/xml/ (the repository is not modified).
# Usage: fuzz/run.sh <build-dir>
# An empty or missing <build-dir> is configured first as a clang-14 build with the fuzz targets and sanitizers; an
# existing one must already have been configured with VX_BUILD_FUZZ=ON. Exits non-zero when the fuzzer finds a crash.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 <build-dir>" >&2
  exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVX_BUILD_FUZZ=ON -DVX_BUILD_TESTS=OFF -DVX_BUILD_BENCH=OFF -DVX_SANITIZE=address,undefined
fi
ninja -C "$build" XmlFuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/artifacts"
cp -R "$root/fuzz/corpus/xml/." "$work/corpus/"

fuzzer="$(find "$build" -type f -name XmlFuzzer -perm -u+x | head -n 1)"
if [[ -z "$fuzzer" ]]; then
  echo "XmlFuzzer was not built in $build" >&2
  exit 1
fi

status=0
(cd "$work" && TMPDIR="$work" "$fuzzer" -max_total_time=60 -rss_limit_mb=2048 -dict="$root/fuzz/xml.dict" \
  -artifact_prefix="$work/artifacts/" "$work/corpus") || status=$?
if [[ $status -ne 0 ]]; then
  echo "XmlFuzzer failed with status $status; reproducers:" >&2
  ls -l "$work/artifacts" >&2 || true
  # Keep what reproduces the failure next to the build, outside the repository.
  mkdir -p "$build/fuzz-artifacts"
  cp -R "$work/artifacts/." "$build/fuzz-artifacts/" || true
  exit "$status"
fi
echo "XmlFuzzer: no crash in 60 seconds"
