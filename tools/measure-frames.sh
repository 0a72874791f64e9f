#!/usr/bin/env bash
# Main-thread CPU time of the table's frames in a real window on a private X server
# (Xvfb): starts the game with NINESEATS_FRAME_CPU_LOG set, waits for the menu, clicks
# Play, lets the table play for a while (the human's turns time out and fold), ends the
# game with SIGTERM and prints min, median, p99 and max over the frames the table drew,
# then the same for the menu's frames, with the median frame's draw calls, triangles and
# texture switches. Run it by hand; figures vary with the machine.
#   tools/measure-frames.sh [seconds at the table, default 40]
# NINESEATS_NO_ATLASES=1 in the environment draws every picture from its own file.
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/desktop/nineseats
seconds=${1:-40}
width=1024 height=600
play_at=(512 65) # the menu's Play button, design point (origin bottom-left)

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "measure-frames: $tool is missing (bash tools/deps.sh)" >&2; exit 1; }
done
[ -x "$program" ] && [ -f build/assets/manifest.txt ] || { echo "measure-frames: build nineseats and assets first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "measure-frames: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

log=$work/nineseats.log
NINESEATS_DATA_DIR=$work/data NINESEATS_FRAME_CPU_LOG=$work/frames.tsv "$program" >"$log" 2>&1 &
game_pid=$!
for _ in $(seq 200); do
  grep -q "menu ready" "$log" && break
  sleep 0.1
done
grep -q "menu ready" "$log" || { echo "measure-frames: no menu" >&2; tail "$log" >&2; exit 1; }
window=$(xdotool search --sync --name "Nine Seats" | head -n1)
sleep 2
xdotool mousemove --sync --window "$window" "${play_at[0]}" $((height - play_at[1])) click 1
sleep "$seconds"
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""

# median COLUMN KIND: the middle value of a column of the frames whose scene type contains KIND.
median() {
  grep -- "$2" "$work/frames.tsv" | cut -f"$1" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'
}
# summary KIND: count, min, median, p99 and max of the frames whose scene type contains KIND,
# and the median frame's draw calls, triangles and texture switches.
summary() {
  grep -- "$1" "$work/frames.tsv" | cut -f1 | sort -g | awk -v kind="$1" \
      -v calls="$(median 3 "$1")" -v triangles="$(median 4 "$1")" -v switches="$(median 5 "$1")" '
    { v[NR] = $1 }
    END {
      if (NR == 0) { print kind ": no frames"; exit }
      p99 = int(NR * 0.99); if (p99 < 1) p99 = 1
      printf "%s: %d frames drawn, main-thread CPU ms min %.3f median %.3f p99 %.3f max %.3f;", kind, NR, v[1],
             v[int((NR + 1) / 2)], v[p99], v[NR]
      printf " medians %s draw calls, %s triangles, %s texture switches\n", calls, triangles, switches
    }'
}
echo "measure-frames: ${NINESEATS_NO_ATLASES:+no atlases, }$seconds s at the table; $(grep -m1 -o "renderer .*" "$log" || echo "renderer unknown")"
summary GameScene
summary MenuScene
