#!/usr/bin/env bash
# Sets the machine up, builds the game and plays it in a window. Where no
# display is available the game says so in one line and plays one autoplay
# runner round offscreen instead, printing where it left the screenshots.
# Arguments go to the game (./build/src/app/hideaway --help lists them).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
# The same build as test.sh, so that the two share it.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >/dev/null
cmake --build build --target hideaway
exec ./build/src/app/hideaway "$@"
