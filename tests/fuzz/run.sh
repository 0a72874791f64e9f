#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (default 45 s):
#   bash tests/fuzz/run.sh [seconds] [build dir]
# New inputs go to <build dir>/corpus; a crash leaves its input in <build dir>.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-45}
build=${2:-$here/../../build-fuzz}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)"
mkdir -p "$build/corpus/profile"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/profile_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -dict="$here/profile.dict" -artifact_prefix="$build/" \
    "$build/corpus/profile" "$here/seeds/profile"
mkdir -p "$build/corpus/history"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/history_fuzz" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$build/" "$build/corpus/history" "$here/seeds/history"
