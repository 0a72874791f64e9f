#!/usr/bin/env bash
# Start-up times of the desktop program: runs build/desktop/nineseats --seconds N under a
# virtual display (xvfb-run) with silent audio and a fresh data folder, RUNS times, and
# prints min / median / max of its start-up log lines: the logo's first frame, the menu
# prepared behind the logo (table built, first hand played) and the menu on screen. In
# each run, on the same virtual display just before the game (after a first client whose
# figures are dropped), the floor program
# (build/bench/startup-floor: a bare SDL2 window with the game's renderer) shows its
# first frame, bare and with one picture drawn, and all are timed from their launch (libraries loaded) as well as from
# main(), so the ratio of the two is measured in one run.
#
#   tools/measure-startup.sh [build-dir] [runs] [seconds]   (defaults: build 5 5)
set -euo pipefail
build=${1:-build}
runs=${2:-5}
seconds=${3:-5}
program="$build/desktop/nineseats"
floor="$build/bench/startup-floor"
[[ -x $program ]] || { echo "no $program (build the 'nineseats' target)" >&2; exit 1; }
[[ -x $floor ]] || { echo "no $floor (build the 'startup-floor' target)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The virtual display does not reset when its last client leaves (-noreset): a reset makes
# the next client's connection wait for it (some 25-45 ms of SDL's video start-up), which
# would fall on every program but the first. A first client, whose figures are dropped,
# meets whatever the display does once, so the three that are measured find it alike.
display_args="-screen 0 1280x1024x24 -noreset"
for ((i = 1; i <= runs; i++)); do
    rm -rf "$work/data" && mkdir -p "$work/data"
    # The wall clock just before each exec is the launch both programs measure from.
    NINESEATS_DATA_DIR="$work/data" SDL_AUDIODRIVER=dummy xvfb-run -a -s "$display_args" bash -c \
        '"$1" >/dev/null &&
         NINESEATS_LAUNCH_NS=$(date +%s%N) "$1" && NINESEATS_LAUNCH_NS=$(date +%s%N) "$1" --textured &&
         NINESEATS_LAUNCH_NS=$(date +%s%N) exec "$2" --seconds "$3"' \
        _ "$floor" "$program" "$seconds" \
        >"$work/run$i.log" 2>&1 || { echo "run $i failed:" >&2; cat "$work/run$i.log" >&2; exit 1; }
done

summary() {  # $1: label, $2: pattern of the log line, $3: the figure read ("after" or "from launch")
    local values
    values=$(grep -h "$2" "$work"/run*.log | grep -- "${3:-after} " |
        sed -E "s/.*${3:-after} ([0-9.]+) ms.*/\1/" | sort -g || true)
    if [[ -z $values ]]; then
        printf '%-34s no such line in the logs\n' "$1"
        return
    fi
    awk -v label="$1" '{ v[NR] = $1 } END {
        printf "%-34s n=%d  min %8.1f ms  median %8.1f ms  max %8.1f ms\n", label, NR, v[1], v[int((NR + 1) / 2)], v[NR] }' <<<"$values"
}
echo "nineseats start-up, $runs runs ($(uptime | sed 's/.*load/load/'))"
summary "floor: first frame from main" "floor: first frame"
summary "floor: first frame from launch" "floor: first frame" "from launch"
summary "floor, one picture, from launch" "floor textured: first frame" "from launch"
summary "first frame of the logo" "start-up: first frame of the logo"
summary "logo first frame from launch" "start-up: first frame of the logo" "from launch"
summary "menu prepared behind the logo" "start-up: menu prepared behind the logo"
summary "menu on screen (after the logo)" "start-up: menu ready after"

# The logo's own time: from its first frame to the menu on screen, each run.
values=$(for log in "$work"/run*.log; do
    f=$(grep -h "start-up: first frame of the logo" "$log" | sed -nE 's/.* after ([0-9.]+) ms.*/\1/p')
    m=$(grep -h "start-up: menu ready after" "$log" | sed -nE 's/.* after ([0-9.]+) ms.*/\1/p')
    [[ -n $f && -n $m ]] && awk -v f="$f" -v m="$m" 'BEGIN { printf "%.1f\n", m - f }'
done | sort -g || true)
[[ -z $values ]] || awk '{ v[NR] = $1 } END {
    printf "%-34s n=%d  min %8.1f ms  median %8.1f ms  max %8.1f ms\n", "menu on screen after logo frame 1", NR, v[1], v[int((NR + 1) / 2)], v[NR] }' <<<"$values"

# The game's phases before its first frame (its "start-up phases" line), each a figure in ms.
phase() {  # $1: label, $2: sed expression that reads the figure from that line
    local values
    values=$(grep -h "start-up phases:" "$work"/run*.log | sed -nE "$2" | sort -g || true)
    [[ -n $values ]] || return 0
    awk -v label="$1" '{ v[NR] = $1 } END {
        printf "%-34s n=%d  min %8.1f ms  median %8.1f ms  max %8.1f ms\n", label, NR, v[1], v[int((NR + 1) / 2)], v[NR] }' <<<"$values"
}
# The floor's phases (its "floor phases" line), bare.
floorPhase() {  # $1: label, $2: sed expression
    local values
    values=$(grep -h "^floor phases:" "$work"/run*.log | sed -nE "$2" | sort -g || true)
    [[ -n $values ]] || return 0
    awk -v label="$1" '{ v[NR] = $1 } END {
        printf "%-34s n=%d  min %8.1f ms  median %8.1f ms  max %8.1f ms\n", label, NR, v[1], v[int((NR + 1) / 2)], v[NR] }' <<<"$values"
}
floorPhase "  floor: SDL video" 's/.*SDL video ([0-9.]+),.*/\1/p'
floorPhase "  floor: renderer" 's/.*renderer ([0-9.]+),.*/\1/p'
floorPhase "  floor: present" 's/.*present ([0-9.]+) ms.*/\1/p'
phase "  main() after the launch" 's/.*main\(\) ([0-9.]+) ms after the launch.*/\1/p'
phase "  SDL video" 's/.*SDL video ([0-9.]+),.*/\1/p'
phase "  renderer" 's/.*renderer ([0-9.]+)\).*/\1/p'
phase "  application launched in" 's/.*application launched in ([0-9.]+) ms.*/\1/p'
phase "  first frame drawn and presented" 's/.*first frame drawn and presented in ([0-9.]+) ms.*/\1/p'

# Each run's ratio of the logo's first frame to the floor's, from launch and from main().
ratio() {  # $1: label, $2: sed expression that reads the figure, $3: the floor's line
    local values
    values=$(for log in "$work"/run*.log; do
        f=$(grep -h "${3:-floor: first frame}" "$log" | sed -nE "$2")
        g=$(grep -h "start-up: first frame of the logo" "$log" | sed -nE "$2")
        [[ -n $f && -n $g ]] && awk -v f="$f" -v g="$g" 'BEGIN { printf "%.3f\n", g / f }'
    done | sort -g || true)
    [[ -n $values ]] || return 0
    awk -v label="$1" '{ v[NR] = $1 } END {
        printf "%-34s n=%d  min %8.2f x     median %8.2f x     max %8.2f x\n", label, NR, v[1], v[int((NR + 1) / 2)], v[NR] }' <<<"$values"
}
ratio "logo / floor, from launch" 's/.*from launch ([0-9.]+) ms.*/\1/p'
ratio "logo / floor, from main" 's/.* after ([0-9.]+) ms.*/\1/p'
ratio "logo / floor one picture, launch" 's/.*from launch ([0-9.]+) ms.*/\1/p' "floor textured: first frame"
