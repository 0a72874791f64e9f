#!/usr/bin/env bash
# Start-up times of the desktop program: runs build/desktop/nineseats --seconds N under a
# virtual display (xvfb-run) with silent audio and a fresh data folder, RUNS times, and
# prints min / median / max of its start-up log lines: the logo's first frame, the menu
# prepared behind the logo (table built, first hand played) and the menu on screen.
#
#   tools/measure-startup.sh [build-dir] [runs] [seconds]   (defaults: build 5 5)
set -euo pipefail
build=${1:-build}
runs=${2:-5}
seconds=${3:-5}
program="$build/desktop/nineseats"
[[ -x $program ]] || { echo "no $program (build the 'nineseats' target)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 1; i <= runs; i++)); do
    rm -rf "$work/data" && mkdir -p "$work/data"
    NINESEATS_DATA_DIR="$work/data" SDL_AUDIODRIVER=dummy xvfb-run -a "$program" --seconds "$seconds" \
        >"$work/run$i.log" 2>&1 || { echo "run $i failed:" >&2; cat "$work/run$i.log" >&2; exit 1; }
done

summary() {  # $1: label, $2: pattern of the log line whose "after X ms" is read
    local values
    values=$(grep -h "$2" "$work"/run*.log | sed -E 's/.* after ([0-9.]+) ms.*/\1/' | sort -g)
    if [[ -z $values ]]; then
        printf '%-34s no such line in the logs\n' "$1"
        return
    fi
    awk -v label="$1" '{ v[NR] = $1 } END {
        printf "%-34s n=%d  min %8.1f ms  median %8.1f ms  max %8.1f ms\n", label, NR, v[1], v[int((NR + 1) / 2)], v[NR] }' <<<"$values"
}
echo "nineseats start-up, $runs runs ($(uptime | sed 's/.*load/load/'))"
summary "first frame of the logo" "start-up: first frame of the logo"
summary "menu prepared behind the logo" "start-up: menu prepared behind the logo"
summary "menu on screen (after the logo)" "start-up: menu ready after"
