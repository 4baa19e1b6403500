#!/usr/bin/env bash
# The unit tests and a few scenarios under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (a Release build with -O1, in build-asan).
# Leaks reported from inside SDL and Mesa are suppressed by library name
# (scripts/lsan.supp); the game's own never are.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DHIDEAWAY_SANITIZE=ON -DHIDEAWAY_BENCH=OFF >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
jobs="$(nproc)"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -E '^(scenario|soak)\.'  # test.sh ran the soak
ctest --test-dir build-asan --output-on-failure -j "$jobs" \
  -R '^scenario\.(protocol-errors|shop|runner-first-round|win-panel-room-unlock)$'
