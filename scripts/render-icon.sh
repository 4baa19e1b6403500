#!/bin/sh
# Renders the game's icon with the game itself: the classic runner's avatar,
# as the game paints it offscreen for the shop (256 x 256 PNG).
# Usage: render-icon.sh HIDEAWAY OUTPUT.png
set -eu
game="$1"
output="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"cmd":"quit"}' >"$data/quit.jsonl"
# In a sanitizer build: Mesa's drivers are unloaded before the leak check, so
# their leaks cannot be told from ours by name (the drawing tests skip it too).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" --headless --offscreen --data-dir "$data" --script "$data/quit.jsonl" >/dev/null 2>"$data/log.txt" || {
  cat "$data/log.txt" >&2
  exit 1
}
for avatar in "$data"/renders/Avatar_RunnerClassic-*.png; do
  if [ -f "$avatar" ]; then
    cp "$avatar" "$output"
    exit 0
  fi
done
echo "render-icon.sh: the game rendered no avatar of the classic runner" >&2
exit 1
