#!/usr/bin/env bash
# Builds the game and runs it on its default graph (or on the graph file given as the first argument).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$root/build/stage/Quillmarsh/Binaries/Linux/QuillmarshGame" "$@"
