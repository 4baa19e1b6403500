#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them (median of 5 repetitions),
# then the synthetic round (bench/round) for 20, 40, 80 and 160 runners: the
# median CPU seconds and peak memory of 5 runs each, and, where valgrind is
# installed, the instructions of one 20-runner run (steady on a busy machine).
# Usage: scripts/bench.sh [benchmark-name-filter]   (RoundWorkload: only the round)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHIDEAWAY_TESTS=OFF >/dev/null
cmake --build build-release
filter="${1:-.}"
for b in build-release/bench/*/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
       --benchmark_filter="$filter"
done

[[ "RoundWorkload" =~ $filter ]] || exit 0
workload=build-release/bench/round/round_workload
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { tr ' ' '\n' | awk -v name="$1" 'found { print; exit } $0 == name { found = 1 }'; }
echo "round_workload (median of 5): runners cpu_s peak_rss_mb trigger_entries"
for runners in 20 40 80 160; do
  runs=$(for _ in 1 2 3 4 5; do "$workload" --runners "$runners"; done)
  cpu=$(echo "$runs" | while read -r line; do echo "$line" | field cpu_s; done | median)
  peak=$(echo "$runs" | while read -r line; do echo "$line" | field peak_rss_mb; done | median)
  entries=$(echo "$runs" | head -1 | field trigger_entries)
  echo "  $runners $cpu $peak $entries"
done
if command -v valgrind >/dev/null; then
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" "$workload" >/dev/null 2>&1
  echo "round_workload instructions (callgrind, 20 runners): $(awk '/^summary:/ { print $2 }' "$out")"
  rm -f "$out"
fi
