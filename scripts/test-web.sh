#!/usr/bin/env bash
# The browser test: builds the page (scripts/build-web.sh) and plays it in
# headless Chromium as a phone (web/test/browser-test.js). Its screenshots of
# the lobby and the round are left in build-web/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
node --experimental-websocket web/test/browser-test.js --page build-web/page --shots build-web/screenshots "$@"
