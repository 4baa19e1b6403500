#!/bin/sh
# Plays one scenario script headless on a fresh data directory, after the
# shared prelude unless the scenario's first line is "# without prelude".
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
"$game" --headless --data-dir "$data" "$@" >"$data/answers.jsonl"
