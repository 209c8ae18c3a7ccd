#!/bin/bash
# Writes the reference play of every level and mode into tests/host/refplay/, in parallel, the plain player's
# plays of the first two maps into tests/host/plain/ and the determinism test's battle with every tower kind
# (tests/host/level9_every_kind.txt), and prints the result of every strategy tried.
#   tools/refplay/all.sh OSTRAKAL [plan.py options, e.g. --strategy mixed]
set -euo pipefail
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 path/to/ostrakal [plan.py options]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
ostrakal=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
out=$root/tests/host/refplay
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
mkdir -p "$out" "$root/tests/host/plain"
opts="$*"   # passed on word by word
export root ostrakal out logs opts
for level in $(seq 0 16); do for mode in 0 1 2; do echo "$level $mode"; done; done |
  xargs -P "$(nproc)" -n 2 bash -c 'python3 "$root/tools/refplay/plan.py" --ostrakal "$ostrakal" --jobs 1 \
      --level "$0" --mode "$1" --out "$out/level$0_$1.txt" $opts > "$logs/$0_$1.log" 2>&1 || true'
for level in 0 1; do echo "$level"; done |
  xargs -P 2 -n 1 bash -c 'python3 "$root/tools/refplay/plan.py" --ostrakal "$ostrakal" --jobs 1 --level "$0" \
      --mode 0 --strategy plain --out "$root/tests/host/plain/level$0_0.txt" > "$logs/plain_$0.log" 2>&1 || true'
python3 "$root/tools/refplay/plan.py" --ostrakal "$ostrakal" --level 9 --mode 0 --strategy kinds --hero KESTRUN \
    --out "$root/tests/host/level9_every_kind.txt" > "$logs/kinds_9.log" 2>&1 || true
cat "$logs"/*.log | grep '^level' | sort -n -k2 -k4
