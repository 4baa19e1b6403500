#!/bin/sh
# Plays one scenario script headless on a fresh data directory, after the
# shared prelude unless the scenario's first line is "# without prelude".
# The scenario fails when the game logs an error, unless a line of the
# scenario says it expects it: "# expects error: TEXT" (TEXT a part of it).
# Usage: run-scenario.sh HIDEAWAY SCENARIO
set -eu
game="$1"
scenario="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if head -n 1 "$scenario" | grep -q '^# without prelude'; then
  set -- --script "$scenario"
else
  set -- --script "$(dirname "$scenario")/prelude.txt" --script "$scenario"
fi
status=0
"$game" --headless --data-dir "$data" "$@" >"$data/answers.jsonl" 2>"$data/log.txt" || status=$?
if [ "$status" -ne 0 ]; then
  cat "$data/log.txt" >&2
  exit "$status"
fi
sed -n 's/^# expects error: //p' "$scenario" >"$data/expected.txt"
grep '^error: ' "$data/log.txt" | grep -v -F -f "$data/expected.txt" >"$data/errors.txt" || true
if [ -s "$data/errors.txt" ]; then
  echo "$scenario: the game logged errors the scenario does not expect:" >&2
  cat "$data/errors.txt" >&2
  exit 1
fi
while IFS= read -r expected; do
  if ! grep '^error: ' "$data/log.txt" | grep -q -F -- "$expected"; then
    echo "$scenario: the game logged no error containing \"$expected\"" >&2
    exit 1
  fi
done <"$data/expected.txt"
