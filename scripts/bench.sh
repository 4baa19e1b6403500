#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them (median of 5 repetitions).
# Usage: scripts/bench.sh [benchmark-name-filter]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHIDEAWAY_TESTS=OFF >/dev/null
cmake --build build-release
for b in build-release/bench/*/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
       --benchmark_filter="${1:-.}"
done
