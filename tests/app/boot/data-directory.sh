#!/bin/sh
# The data directory at start: a second game on the same folder says in one line
# which process holds it and exits 2, as does a game whose folder cannot be
# created (headless or for a window); a lock left by a killed game does not
# block the next start.
# Usage: data-directory.sh HIDEAWAY
set -eu
game="$1"
data=$(mktemp -d)
trap 'kill "$first" 2>/dev/null || true; rm -rf "$data"' EXIT
first=

# A first game holds the folder while it waits for commands.
mkfifo "$data/commands"
"$game" --headless --control --data-dir "$data/game" <"$data/commands" >/dev/null 2>&1 &
first=$!
exec 3>"$data/commands"
for _ in $(seq 50); do [ -s "$data/game/game.lock" ] && break; sleep 0.1; done
[ "$(cat "$data/game/game.lock")" = "$first" ] || { echo "the lock does not name the first game"; exit 1; }

expect_refusal() {  # WHAT-THE-LINE-SAYS ARGS...
  said="$1"
  shift
  status=0
  "$game" "$@" </dev/null >"$data/out.txt" 2>"$data/err.txt" || status=$?
  [ "$status" -eq 2 ] || { echo "exit $status for $*"; cat "$data/err.txt"; exit 1; }
  [ "$(wc -l <"$data/err.txt")" -eq 1 ] || { echo "not one line for $*:"; cat "$data/err.txt"; exit 1; }
  grep -q "$said" "$data/err.txt" || { echo "unexpected line for $*:"; cat "$data/err.txt"; exit 1; }
}
expect_refusal "^hideaway: the data directory $data/game is in use by another game (process $first)" \
  --headless --control --data-dir "$data/game"

# Killed, the first game leaves its lock file behind; it no longer holds it.
kill -9 "$first"
wait "$first" 2>/dev/null || true
exec 3>&-
echo '{"cmd":"quit"}' | "$game" --headless --control --data-dir "$data/game" >/dev/null 2>&1

touch "$data/file"
expect_refusal "^hideaway: the data directory $data/file/game cannot be created" --headless --control --data-dir "$data/file/game"
expect_refusal "^hideaway: the data directory $data/file/game cannot be created" --data-dir "$data/file/game"
