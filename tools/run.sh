#!/usr/bin/env bash
# Builds the optimised tree and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
if [ -x build/desktop/nineseats ]; then
  exec build/desktop/nineseats "$@"
elif [ -x build/tools/nineseats-sim ]; then
  exec build/tools/nineseats-sim "$@"
else
  exec build/bench/handeval-bench "$@"
fi
