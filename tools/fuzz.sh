#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for a bounded time, each from a
# copy of its seed corpus (as many at once as there are processors), and
# fails when any of them finds a fault, printing the input that made it as
# hex.  For each target it prints the runs, the coverage (edges) reached and
# the speed.
#
#   tools/fuzz.sh [SECONDS] [BUILD_DIR]    (default 60 seconds, build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${2:-build/fuzz}
work="$build/fuzz_work"
rm -rf "$work"
mkdir -p "$work"

run_one() {
  local target=$1 name corpus
  name=$(basename "$target" _fuzz)
  corpus="$work/$name"
  mkdir -p "$corpus" "$work/findings_$name"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$work/findings_$name/" "$corpus" > "$work/$name.log" 2>&1; then
    echo ok > "$work/$name.result"
  else
    echo fault > "$work/$name.result"
  fi
}

targets=()
for t in "$build"/*_fuzz; do
  [ -x "$t" ] && targets+=("$t")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build" >&2
  exit 1
fi

slots=$(nproc)
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do sleep 1; done
  echo "== fuzzing $(basename "$t" _fuzz) for $seconds s"
  run_one "$t" &
done
wait

status=0
for t in "${targets[@]}"; do
  name=$(basename "$t" _fuzz)
  if [ "$(cat "$work/$name.result" 2>/dev/null)" = ok ]; then
    line=$(grep -E "^#[0-9]+[[:space:]]+DONE" "$work/$name.log" | tail -n 1 || true)
    eps=$(grep -E "stat::average_exec_per_sec" "$work/$name.log" | awk '{print $2}' || true)
    echo "== $name: no finding; $line; exec/s $eps"
  else
    status=1
    echo "== $name: FOUND A FAULT"
    tail -n 60 "$work/$name.log"
    for f in "$work/findings_$name"/*; do
      [ -f "$f" ] || continue
      echo "-- the input ($(basename "$f"), $(stat -c %s "$f") bytes):"
      od -A x -t x1z -v "$f" | head -n 200
    done
  fi
done
exit $status
