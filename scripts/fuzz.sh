#!/usr/bin/env bash
# Fuzzes one reader with libFuzzer for SECONDS (default 300), seeded from the
# shipped files: TARGET control (default: the control protocol's line reader
# and command dispatch, seeded with the protocol document's examples and the
# scenario scripts), settings, color_layouts, models, animators, sounds (the
# content loaders), ads_settings or remote_config (the data directory's settings
# files). Crashes are left as build-fuzz/crash-*.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
target="${2:-control}"
bash scripts/setup.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DHIDEAWAY_FUZZ=ON -DHIDEAWAY_TESTS=OFF -DHIDEAWAY_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "fuzz_$target"
corpus="build-fuzz/corpus-$target"
mkdir -p "$corpus"
n=0
# One seed file per call; fed by redirection, not a pipe, whose subshell would
# lose the count and write every seed over the first.
seed() { n=$((n + 1)); cat >"$corpus/seed-$n"; }
case "$target" in
  control)
    while IFS= read -r line; do seed <<<"$line"; done \
      < <(grep -h '^{' docs/control-protocol.md tests/scenarios/*.scenario tests/scenarios/prelude.txt) ;;
  settings)
    # The first byte picks the reader (fuzz/SettingsFuzz.cpp).
    kinds=(skins rooms patterns names images skills rewards rounds)
    for k in "${!kinds[@]}"; do
      for f in $(find content/settings/"${kinds[$k]}" -name '*.json'); do
        seed < <(printf "\\$(printf '%03o' "$k")"; cat "$f")
      done
    done ;;
  color_layouts)
    # The first byte picks the reader (fuzz/ColorLayoutFuzz.cpp).
    kinds=(colorlayouts routes checkpoints)
    for k in "${!kinds[@]}"; do
      for f in content/settings/"${kinds[$k]}"/*.json; do
        seed < <(printf "\\$(printf '%03o' "$k")"; cat "$f")
      done
    done ;;
  models) for f in $(find content/models -name '*.json'); do seed <"$f"; done ;;
  animators) for f in content/animators/*.json; do seed <"$f"; done ;;
  sounds) for f in content/sounds/*.json; do seed <"$f"; done ;;
  ads_settings)
    seed <<<'{"adNetwork":"house","country":"US","interstitial":{"fillRate":1,"loadDelay":0.5,"showLength":2},"rewardedVideo":{"fillRate":0.5,"loadDelay":0.5,"showLength":5},"banner":{"fillRate":1,"loadDelay":0.5},"appOpen":{"fillRate":0,"loadDelay":0.5,"showLength":0}}' ;;
  remote_config) seed <<<'{"config_tarnwick_show_inter_backup": false}' ;;
  *) echo "fuzz.sh: no target \"$target\"" >&2; exit 2 ;;
esac
export ASAN_OPTIONS=detect_leaks=0  # one game lives across inputs on purpose
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
maxlen=65536  # the largest shipped files
[ "$target" = control ] && maxlen=4096
cd build-fuzz
"./fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$maxlen" -timeout=30 -print_final_stats=1 "corpus-$target"
