#!/bin/sh
# Plays one scenario script headless on a fresh data directory, after the
# shared prelude unless the scenario's first line is "# without prelude".
# A line "# seeds: N" plays it once for each seed 1 to N, each on a fresh
# data directory.
# The scenario fails when the game logs an error, unless a line of the
# scenario says it expects it: "# expects error: TEXT" (TEXT a part of it).
# Usage: run-scenario.sh HIDEAWAY SCENARIO
set -eu
game="$1"
scenario="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
if head -n 1 "$scenario" | grep -q '^# without prelude'; then
  set -- --script "$scenario"
else
  set -- --script "$(dirname "$scenario")/prelude.txt" --script "$scenario"
fi
sed -n 's/^# expects error: //p' "$scenario" >"$work/expected.txt"

# One play on a fresh data directory; the rest of the arguments go to the game.
play() {
  rm -rf "$data" && mkdir "$data"
  status=0
  "$game" --headless --data-dir "$data" "$@" >"$work/answers.jsonl" 2>"$work/stderr.txt" || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$work/stderr.txt" >&2
    return "$status"
  fi
  grep '^error: ' "$work/stderr.txt" | grep -v -F -f "$work/expected.txt" >"$work/errors.txt" || true
  if [ -s "$work/errors.txt" ]; then
    echo "$scenario: the game logged errors the scenario does not expect:" >&2
    cat "$work/errors.txt" >&2
    return 1
  fi
  while IFS= read -r expected; do
    if ! grep '^error: ' "$work/stderr.txt" | grep -q -F -- "$expected"; then
      echo "$scenario: the game logged no error containing \"$expected\"" >&2
      return 1
    fi
  done <"$work/expected.txt"
}

seeds=$(sed -n 's/^# seeds: *\([0-9][0-9]*\)$/\1/p' "$scenario" | head -n 1)
if [ -z "$seeds" ]; then
  play "$@"
  exit
fi
seed=1
while [ "$seed" -le "$seeds" ]; do
  play --seed "$seed" "$@" || {
    echo "seed $seed" >&2
    exit 1
  }
  seed=$((seed + 1))
done
