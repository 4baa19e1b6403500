#!/bin/sh
# Plays one scenario script headless on a fresh data directory, after the
# shared prelude unless the scenario's first line is "# without prelude".
# A line "# seeds: N" plays it once for each seed 1 to N, each on a fresh
# data directory.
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
seeds=$(sed -n 's/^# seeds: *\([0-9][0-9]*\)$/\1/p' "$scenario" | head -n 1)
if [ -z "$seeds" ]; then
  "$game" --headless --data-dir "$data" "$@" >"$data/answers.jsonl"
  exit
fi
seed=1
while [ "$seed" -le "$seeds" ]; do
  rm -rf "$data" && mkdir "$data"
  "$game" --headless --data-dir "$data" --seed "$seed" "$@" >"$data/answers.jsonl" || {
    echo "seed $seed" >&2
    exit 1
  }
  seed=$((seed + 1))
done
