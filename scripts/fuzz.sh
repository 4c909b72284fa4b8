#!/usr/bin/env bash
# Builds the model fuzz target with libFuzzer, ASan and UBSan (clang), and runs it for a while.
#   scripts/fuzz.sh [seconds]      default 600
# New inputs it finds go to build-fuzz/corpus; the committed seeds in tests/fuzz/corpus are only read.
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds="${1:-600}"
zentik_install_missing "${ZENTIK_TEST_PACKAGES[@]}" clang
dir="$ZENTIK_ROOT/build-fuzz"
if [ ! -f "$dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$ZENTIK_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTIK_FUZZ=ON
fi
cmake --build "$dir" --target model_fuzzer --parallel "$(zentik_jobs)"
mkdir -p "$dir/corpus"
"$dir/tests/fuzz/model_fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$dir/corpus" "$ZENTIK_ROOT/tests/fuzz/corpus"
