#!/usr/bin/env bash
# Builds the browser page into build-web/page: index.html, index.js,
# index.wasm and index.data (the content and the fonts). Sets the machine up
# for it first (scripts/setup-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(bash scripts/setup-web.sh --print-prefix)
export NODE_PATH=/usr/share/nodejs  # emcc's JavaScript helpers, from Debian's node-* packages
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
toolchain=$(dirname "$(readlink -f "$(command -v emcc)")")/cmake/Modules/Platform/Emscripten.cmake
cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DHIDEAWAY_WEB_PREFIX="$prefix" "${launcher[@]}" >/dev/null
cmake --build build-web -j "${JOBS:-4}" "$@"
raw=0 packed=0
for file in build-web/page/index.{html,js,wasm,data}; do
  raw=$((raw + $(stat -c %s "$file"))) packed=$((packed + $(gzip -9c "$file" | wc -c)))
done
awk -v raw="$raw" -v packed="$packed" \
  'BEGIN { printf "build-web: the page is in build-web/page, a download of %.1f MB (%.1f MB gzipped)\n", raw / 1e6, packed / 1e6 }'
