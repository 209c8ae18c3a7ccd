#!/bin/bash
# Writes the reference play of every level and mode into tests/host/refplay/, in parallel, and prints the
# result of every strategy tried.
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
mkdir -p "$out"
opts="$*"   # passed on word by word
export root ostrakal out logs opts
for level in $(seq 0 16); do for mode in 0 1 2; do echo "$level $mode"; done; done |
  xargs -P "$(nproc)" -n 2 bash -c 'python3 "$root/tools/refplay/plan.py" --ostrakal "$ostrakal" --jobs 1 \
      --level "$0" --mode "$1" --out "$out/level$0_$1.txt" $opts > "$logs/$0_$1.log" 2>&1 || true'
cat "$logs"/*.log | grep '^level' | sort -n -k2 -k4
