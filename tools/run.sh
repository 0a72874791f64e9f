#!/usr/bin/env bash
# Builds the optimised tree and runs the game in a window (nineseats); with --sim first,
# runs the self-play instead (nineseats-sim), passing the other arguments on.
#   tools/run.sh [nineseats arguments]      tools/run.sh --sim [nineseats-sim arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
if [ "${1:-}" = "--sim" ]; then
  shift
  exec build/tools/nineseats-sim "$@"
elif [ -x build/desktop/nineseats ]; then
  exec build/desktop/nineseats "$@"
elif [ -x build/tools/nineseats-sim ]; then
  exec build/tools/nineseats-sim "$@"
else
  exec build/bench/handeval-bench "$@"
fi
