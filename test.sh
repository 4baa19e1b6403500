#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
# Optimised lightly and without debug information: the quickest clean build
# that still runs the game at speed (CI builds everything from scratch).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
# The soak: 30 autoplay rounds under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer (scripts/soak.sh plays any number of them).
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DHIDEAWAY_SANITIZE=ON -DHIDEAWAY_BENCH=OFF >/dev/null
cmake --build build-asan --target hideaway-soak
ctest --test-dir build-asan -L soak --output-on-failure

# The browser build, played in headless Chromium as a phone.
bash scripts/test-web.sh
