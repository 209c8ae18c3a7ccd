#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ and runs each for SECONDS (default 60),
# starting from its seed corpus (kept in build-fuzz/corpus/<name>/, which grows between runs). A crash is
# written to fuzz/crashes/<name>/, where CI replays it once fixed.
#   scripts/fuzz.sh [SECONDS] [NAME...]     names: settings routes waves description encyclopedia script
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then names=(settings routes waves description encyclopedia script); fi
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2; exit 1; }
build="$root/build-fuzz"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTRAKAL_FUZZ=ON \
      -DOSTRAKAL_TESTS=OFF -DOSTRAKAL_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' "${names[@]}")
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1
for name in "${names[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$root/fuzz/crashes/$name"
  while IFS= read -r seed; do [ -n "$seed" ] && cp -n "$seed" "$corpus/" 2>/dev/null || true; done \
    < "$build/fuzz/$name.seeds"
  # Inputs may grow to twice the largest seed (route files are up to about 200 KB), at least 64 KB.
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  maxlen=$(( ${largest:-0} * 2 > 65536 ? ${largest:-0} * 2 : 65536 ))
  echo "== $name: $seconds s, inputs up to $maxlen bytes"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="$root/fuzz/crashes/$name/" -print_final_stats=1 "$corpus"
done
