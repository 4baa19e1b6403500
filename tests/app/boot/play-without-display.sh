#!/bin/sh
# The game started for a window where there is no display: one line says so,
# one autoplay runner round is played offscreen, and its screenshots are left
# in the data directory, which the last line names. Skipped (77) where not even
# an offscreen GLES 3 context can be made.
# Usage: play-without-display.sh HIDEAWAY
set -eu
game="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if ! env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data" >"$data/out.txt" 2>"$data/err.txt"; then
  cat "$data/out.txt" "$data/err.txt"
  grep -q "OpenGL ES\|SDL video\|cannot open the window" "$data/err.txt" && exit 77
  exit 1
fi
cat "$data/out.txt"
[ "$(wc -l <"$data/out.txt")" -eq 2 ]
head -n 1 "$data/out.txt" | grep -q "^hideaway: no display .*; playing one autoplay runner round offscreen instead$"
tail -n 1 "$data/out.txt" | grep -q "^hideaway: screenshots of the round are in $data/screenshots: "
for shot in 1-lobby 2-countdown 3-run 4-hide-and-seek 5-end; do
  [ "$(stat -c %s "$data/screenshots/$shot.png")" -gt 10000 ] || { echo "$shot.png is missing or blank"; exit 1; }
done
