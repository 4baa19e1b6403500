#!/usr/bin/env bash
# The unit tests and a few scenarios under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (a Release build with -O1, in build-asan).
# Leaks reported from inside SDL and Mesa are suppressed by library name
# (scripts/lsan.supp); the game's own never are. The tests that draw run
# without the leak check (see below).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DHIDEAWAY_SANITIZE=ON -DHIDEAWAY_BENCH=OFF >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
jobs="$(nproc)"
drawing='^test_app_boot\.|RenderSmokeTest|SteadyRender|ShopRender|^play-without-display$'
# test.sh runs the soak on this build already.
ctest --test-dir build-asan --output-on-failure -j "$jobs" -E "^(scenario|soak)\.|$drawing"
# Mesa's drivers are unloaded before the leak check runs, so their leaks show from an unknown
# module and cannot be told from ours by name: the tests that draw run without the leak check.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ctest --test-dir build-asan --output-on-failure -j "$jobs" -R "$drawing"
ctest --test-dir build-asan --output-on-failure -j "$jobs" \
  -R '^scenario\.(protocol-errors|shop|runner-first-round|win-panel-room-unlock)$'
