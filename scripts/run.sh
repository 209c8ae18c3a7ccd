#!/usr/bin/env bash
# Builds the game (release) and runs it; arguments go to the game (e.g. --headless --frames 120).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOSTRAKAL_TESTS=OFF -DOSTRAKAL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target ostrakal
exec "$build/host/ostrakal" "$@"
