#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, each on a scratch copy of its seed corpus (the repository is not
# modified). A target is found by its corpus folder: fuzz/corpus/<name>/ seeds <Name>Fuzzer (first letter upper
# case), with fuzz/<name>.dict as its dictionary when that file exists.
# Usage: fuzz/run.sh <build-dir> [seconds-per-target, default 30]
# An empty or missing <build-dir> is configured first as a clang-14 build with the fuzz targets and sanitizers; an
# existing one must already have been configured with VX_BUILD_FUZZ=ON. Exits non-zero when a fuzzer finds a crash.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 <build-dir> [seconds-per-target]" >&2
  exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Absolute, because each target runs from its own scratch folder.
mkdir -p "$1"
build="$(cd "$1" && pwd)"
seconds="${2:-30}"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVX_BUILD_FUZZ=ON -DVX_BUILD_TESTS=OFF -DVX_BUILD_BENCH=OFF -DVX_SANITIZE=address,undefined
fi

# Runs one target; returns the fuzzer's status and keeps reproducers next to the build.
run_target() {
  local name="$1" target="$2"
  ninja -C "$build" "$target"
  local fuzzer
  fuzzer="$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)"
  if [[ -z "$fuzzer" ]]; then
    echo "$target was not built in $build" >&2
    return 1
  fi
  local work
  work="$(mktemp -d)"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -R "$root/fuzz/corpus/$name/." "$work/corpus/"
  local dict=()
  [[ -f "$root/fuzz/$name.dict" ]] && dict=(-dict="$root/fuzz/$name.dict")
  local status=0
  (cd "$work" && TMPDIR="$work" "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 "${dict[@]}" \
    -artifact_prefix="$work/artifacts/" "$work/corpus") >"$work/log" 2>&1 || status=$?
  if [[ $status -ne 0 ]]; then
    tail -n 60 "$work/log" >&2
    echo "$target failed with status $status; reproducers:" >&2
    ls -l "$work/artifacts" >&2 || true
    mkdir -p "$build/fuzz-artifacts/$name"
    cp -R "$work/artifacts/." "$build/fuzz-artifacts/$name/" || true
  else
    echo "$target: no crash in $seconds seconds ($(grep -c '' "$work/log") log lines)"
  fi
  rm -rf "$work"
  return "$status"
}

failed=0
for corpus in "$root"/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  target="${name^}Fuzzer"
  run_target "$name" "$target" || failed=1
done
exit "$failed"
