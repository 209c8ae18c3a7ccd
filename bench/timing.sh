#!/usr/bin/env bash
# Start-up, memory and drawing figures of one or more Release builds, side by side:
#   bench/timing.sh BUILD_DIR [BUILD_DIR ...]      e.g. bench/timing.sh build-before build-rel
# Build a folder with: cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j
#
# For each build:
#   help      wall time of `ostrakal --help` (process start and exit: the floor of the next rows)
#   title     wall time from process start to the first drawn title frame (headless, the second frame,
#             written with --screenshot), on every core and pinned to 4 cores (taskset)
#   title MB  peak resident memory of that run
#   battle MB peak resident memory of a drawn level-5 battle with archer towers (bench/level5_towers.txt),
#             every frame drawn offscreen
#   frame 50 / frame 200  median drawn battle frame (offscreen) with 50 and 200 monsters (BM_BattleFrame)
#   whole 200 logic / drawn  median frame of the whole battle (every tower kind, thirty soldiers, a hero) at 200
#             monsters, logic only and drawn offscreen (BM_BattleFrameWholeBattle; "-" where a build lacks it)
# Times are medians of RUNS runs (default 7). BATTLE_SECONDS (default 60) sets the battle's length.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runs="${RUNS:-7}"
battle_seconds="${BATTLE_SECONDS:-60}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

if [ $# -eq 0 ]; then
  sed -n '2,3p' "$0"
  exit 2
fi

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Seconds of wall time of one run of the command.
wall() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) / 1e9 }'
}

# Median wall time of RUNS runs.
timed() {
  local i
  for ((i = 0; i < runs; i++)); do wall "$@"; done | median
}

# Peak resident memory in MB of one run.
peak_mb() {
  /usr/bin/time -f '%M' -o "$tmp/rss" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%.0f\n", $1 / 1024 }' "$tmp/rss"
}

# Median real time in ms of one benchmark.
bench_ms() {
  local bin="$1" name="$2"
  "$bin" --benchmark_filter="^${name}\$" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
         --benchmark_format=csv 2>/dev/null |
    awk -F, -v want="\"${name}_median\"" '$1 == want { t = $3; u = $5; gsub(/"/, "", u);
      if (u == "us") t /= 1000; else if (u == "ns") t /= 1e6; else if (u == "s") t *= 1000; printf "%.2f\n", t }'
}

declare -a names help title title4 title_mb battle_mb frame50 frame200 whole200 whole200drawn
count=0
for build in "$@"; do
  game="$build/host/ostrakal"
  bench="$build/bench/ostrakal_bench"
  if [ ! -x "$game" ]; then
    echo "no executable $game" >&2
    exit 1
  fi
  names+=("#$count")
  echo "#$count = $build"
  count=$((count + 1))
  settings="$tmp/settings.plist"
  title_run=("$game" --headless --frames 2 --screenshot "$tmp/title.png" --settings "$settings")
  help+=("$(timed "$game" --help)")
  title+=("$(timed "${title_run[@]}")")
  title4+=("$(timed taskset -c 0-3 "${title_run[@]}")")
  title_mb+=("$(peak_mb "${title_run[@]}")")
  # Every battle frame drawn: builds that only draw captured frames have a flag for it.
  draw=(--screenshot "$tmp/battle.png")
  if "$game" --help | grep -q -- --draw-every-frame; then draw+=(--draw-every-frame); fi
  rm -f "$tmp/battle.plist"
  battle_mb+=("$(peak_mb "$game" --headless --battle 5:0 --seconds "$battle_seconds" --script "$here/level5_towers.txt" \
                         --settings "$tmp/battle.plist" "${draw[@]}")")
  if [ -x "$bench" ]; then
    frame50+=("$(bench_ms "$bench" 'BM_BattleFrame/monsters:50/draw:1')")
    frame200+=("$(bench_ms "$bench" 'BM_BattleFrame/monsters:200/draw:1')")
    v="$(bench_ms "$bench" 'BM_BattleFrameWholeBattle/monsters:200/draw:0')"
    whole200+=("${v:--}")
    v="$(bench_ms "$bench" 'BM_BattleFrameWholeBattle/monsters:200/draw:1')"
    whole200drawn+=("${v:--}")
  else
    frame50+=("-")
    frame200+=("-")
    whole200+=("-")
    whole200drawn+=("-")
  fi
done

row() {
  local label="$1"
  shift
  printf '%-22s' "$label"
  for v in "$@"; do printf '%14s' "$v"; done
  printf '\n'
}
echo "$(nproc) cores; medians of $runs runs; battle of ${battle_seconds} s"
row "" "${names[@]}"
row "help (s)" "${help[@]}"
row "title (s)" "${title[@]}"
row "title, 4 cores (s)" "${title4[@]}"
row "title peak (MB)" "${title_mb[@]}"
row "battle peak (MB)" "${battle_mb[@]}"
row "frame 50 drawn (ms)" "${frame50[@]}"
row "frame 200 drawn (ms)" "${frame200[@]}"
row "whole 200 logic (ms)" "${whole200[@]}"
row "whole 200 drawn (ms)" "${whole200drawn[@]}"
