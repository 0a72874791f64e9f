#!/usr/bin/env bash
# CPU the desktop program burns while the player does nothing: starts build/desktop/nineseats
# on a private X server (Xvfb) with silent audio and a fresh data folder, waits for the
# menu, collects the hourly bonus (so the menu shows its countdown rather than the waving
# bonus button, an animation), reads the process's CPU time (utime + stime of all its threads, /proc/<pid>/stat)
# and its context switches (/proc/<pid>/status) over SECONDS, then clicks Play and does the
# same at the table, where the computer seats think and play until the human's turn comes.
# Prints per phase: % of one core, context switches a second and the resident memory at
# the phase's end (VmRSS: the game and the graphics stack together); RUNS runs give
# min / median / max.
#
#   tools/measure-idle.sh [build-dir] [seconds] [runs]   (defaults: build 60 1)
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
runs=${3:-1}
program="$build/desktop/nineseats"
play_at=(512 65)   # the menu's Play button, design point (origin bottom-left)
bonus_at=(180 65)  # the menu's bonus button
width=1024 height=600
[[ -x $program ]] || { echo "no $program (build the 'nineseats' target)" >&2; exit 1; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (bash tools/deps.sh installs it)" >&2; exit 1; }
done
ticks=$(getconf CLK_TCK)

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # utime + stime, all threads
switches() { awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$1/status"; }

# measure PHASE: CPU and context switches of the game over $seconds.
measure() {
    local c0 s0 t0 c1 s1 t1
    c0=$(cpu_ticks "$game_pid") s0=$(switches "$game_pid") t0=$(date +%s.%N)
    sleep "$seconds"
    c1=$(cpu_ticks "$game_pid") s1=$(switches "$game_pid") t1=$(date +%s.%N)
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status")
    awk -v p="$1" -v c="$((c1 - c0))" -v s="$((s1 - s0))" -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v rss="$rss" \
        'BEGIN { w = t1 - t0; printf "%s %.2f %.0f %.1f\n", p, 100 * c / hz / w, s / w, rss / 1024 }' >>"$work/results"
}

for ((run = 1; run <= runs; run++)); do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    rm -rf "$work/data" && mkdir -p "$work/data"
    NINESEATS_DATA_DIR="$work/data" SDL_AUDIODRIVER=dummy "$program" >"$work/game.log" 2>&1 &
    game_pid=$!
    for _ in $(seq 300); do grep -qs "start-up: menu ready" "$work/game.log" && break; sleep 0.1; done
    grep -q "start-up: menu ready" "$work/game.log" || { echo "no menu (log below)" >&2; cat "$work/game.log" >&2; exit 1; }
    sleep 1  # the logo's fade into the menu
    window=$(xdotool search --sync --name "Nine Seats" | head -n1)
    xdotool mousemove --sync --window "$window" "${bonus_at[0]}" $((height - bonus_at[1])) click 1
    sleep 3  # the bonus chips' flight; then the menu stands still but for its countdown
    measure menu
    xdotool mousemove --sync --window "$window" "${play_at[0]}" $((height - play_at[1])) click 1
    sleep 2  # the transition to the table
    measure table
    kill "$game_pid" && wait "$game_pid" 2>/dev/null || true
    kill "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null || true
    game_pid="" xvfb_pid=""
done

echo "nineseats idle CPU, $runs run(s) of $seconds s per phase ($(uptime | sed 's/.*load/load/'))"
for phase in menu table; do
    for column in 2 3 4; do
        case $column in
            2) label="$phase CPU % of one core" ;;
            3) label="$phase context switches/s" ;;
            4) label="$phase VmRSS MiB" ;;
        esac
        awk -v p="$phase" -v c="$column" '$1 == p { print $c }' "$work/results" | sort -g |
            awk -v label="$label" '{ v[NR] = $1 } END {
                printf "%-34s n=%d  min %8.2f  median %8.2f  max %8.2f\n", label, NR, v[1], v[int((NR + 1) / 2)], v[NR] }'
    done
done
