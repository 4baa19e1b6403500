#!/usr/bin/env bash
# Fuzzes the control protocol's line reader and command dispatch with libFuzzer
# for SECONDS (default 300), seeded with the protocol document's examples and
# the scenario scripts. Crashes are left as build-fuzz/crash-*.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
bash scripts/setup.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DHIDEAWAY_FUZZ=ON -DHIDEAWAY_TESTS=OFF -DHIDEAWAY_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_control
corpus=build-fuzz/corpus
mkdir -p "$corpus"
n=0
while IFS= read -r line; do
  n=$((n + 1))
  printf '%s\n' "$line" >"$corpus/seed-$n"
done < <(grep -h '^{' docs/control-protocol.md tests/scenarios/*.scenario tests/scenarios/prelude.txt)
export ASAN_OPTIONS=detect_leaks=0  # one game lives across inputs on purpose
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-fuzz
./fuzz/fuzz_control -max_total_time="$seconds" -max_len=4096 -timeout=30 -print_final_stats=1 corpus
