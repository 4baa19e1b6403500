#!/usr/bin/env bash
# The soak: ROUNDS autoplay rounds on one game, through the lobby and the
# result panels, with ads filling and closed as a player closes them, on a
# build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer
# (build-asan). After every round it checks that the coins, the round indices,
# the win points, the rooms and the skins add up (src/app/soak/Soak.h); any
# sanitizer report stops it. Exits 0 when all is clean.
# Usage: scripts/soak.sh ROUNDS [--seed N] [--modes runner,...] [--data-dir DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/soak.sh ROUNDS [--seed N] [--modes runner,...] [--data-dir DIR]" >&2
  exit 2
fi
bash scripts/setup.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DHIDEAWAY_SANITIZE=ON -DHIDEAWAY_BENCH=OFF >/dev/null
cmake --build build-asan --target hideaway-soak
exec build-asan/src/app/soak/hideaway-soak "$@"
