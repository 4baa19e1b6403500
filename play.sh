#!/usr/bin/env bash
# Sets the machine up, builds the game and plays it in a window. Where no
# display is available the game says so in one line and plays one autoplay
# runner round offscreen instead, printing where it left the screenshots.
# Arguments go to the game (./build/src/app/hideaway --help lists them).
#
# ./play.sh --web builds the browser page instead and serves it on 127.0.0.1
# (port $HIDEAWAY_WEB_PORT, default 8000) until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
  bash scripts/build-web.sh
  port=${HIDEAWAY_WEB_PORT:-8000}
  echo "hideaway: open http://127.0.0.1:$port/ in a browser (Ctrl-C stops the server)"
  # The server's own lines go; its errors (a port in use) stay.
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page \
    > /dev/null 2> >(grep -v --line-buffered '"GET ' >&2)
fi
bash scripts/setup.sh
# The same build as test.sh, so that the two share it.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >/dev/null
cmake --build build --target hideaway
exec ./build/src/app/hideaway "$@"
