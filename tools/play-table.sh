#!/usr/bin/env bash
# Plays the table in a real window on a private X server (Xvfb): waits for the menu,
# clicks Play, then at the human's turns clicks Call (or Check), Raise with the picker
# and Fold, photographs the screen at every step into build/play-table/, and checks from
# the game's log and its store that the clicks landed. Ends the game with SIGTERM and
# checks its exit status. The game's data lives in a fresh temporary folder.
#   tools/play-table.sh            (exit status 0 when every step happened in time)
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/desktop/nineseats
shots=build/play-table
width=1024 height=600
# Design points (origin bottom-left) of what the script presses, from the menu and table layouts.
play_at=(512 65)
call_at=(62 32)     # Call: 124 x 64 at (0, 0), anchor (0, 0)
check_at=(190 32)   # Check: at (128, 0), anchor (0, 0)
fold_at=(836 32)    # Fold: at (898, 0), anchor (1, 0)
raise_at=(962 32)   # Raise: at (1024, 0), anchor (1, 0)
handle_at=(993 120) # the picker's handle at its lowest place (picker at (1030, 0), anchor (1, 0))
handle_to=(993 300) # where the drag takes it
turn_timeout=40     # the opponents think at their own pace; a whole hand fits well inside this

fail() {
  echo "play-table: FAILED: $*" >&2
  if [ -n "${DISPLAY:-}" ] && [ -d "$shots" ]; then
    import -window root "$shots/failure.png" 2>/dev/null && echo "play-table: the screen then: $shots/failure.png" >&2
  fi
  if [ -n "${log:-}" ] && [ -f "$log" ]; then
    echo "play-table: the game's log ends with:" >&2
    tail -n 20 "$log" >&2
  fi
  exit 1
}

for tool in Xvfb xdotool import sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/deps.sh installs it)"
done
if [ ! -x "$program" ] || [ ! -f build/assets/manifest.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j"$(nproc)" --target nineseats assets >/dev/null
fi

work=$(mktemp -d)
log=$work/nineseats.log
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

rm -rf "$shots"
mkdir -p "$shots"

# Xvfb picks a free display itself and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start (see $work/xvfb.log)"
export DISPLAY=":$(head -n1 "$work/display")"

NINESEATS_DATA_DIR=$work/data "$program" >"$log" 2>&1 &
game_pid=$!

# wait_for TIMEOUT WHAT PATTERN [COUNT]: until the log has more than COUNT lines matching PATTERN.
wait_for() {
  local timeout=$1 what=$2 pattern=$3 count=${4:-0} deadline=$((SECONDS + $1))
  while [ "$(grep -c -- "$pattern" "$log" || true)" -le "$count" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $what"
    [ $SECONDS -lt $deadline ] || fail "no $what within $timeout s"
    sleep 0.1
  done
}

step=0
shot() {
  step=$((step + 1))
  import -window root "$shots/step-$step-$1.png" || fail "screenshot $1"
  echo "play-table: step $step: $1"
}

# click X Y: a press at a design point, turned into window coordinates (y top-down).
click() {
  xdotool mousemove --sync --window "$window" "$1" $((height - $2)) click 1
}

turns=0 moves=0
press_key() {
  xdotool key --clearmodifiers "$1"
}

offered="" levelups=0
# Waits for the next "your turn" line and sets `offered` to the actions it names. A won
# pot may level the player up: the celebration holds the table until it is closed, as a
# player closes it, with the back key.
next_turn() {
  local deadline=$((SECONDS + turn_timeout))
  while [ "$(grep -c -- "your turn:" "$log" || true)" -le "$turns" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for the human's turn"
    [ $SECONDS -lt $deadline ] || fail "no human's turn within $turn_timeout s"
    if [ "$(grep -c -- "level up:" "$log" || true)" -gt "$levelups" ]; then
      levelups=$(grep -c -- "level up:" "$log")
      sleep 1 # the celebration's bursts
      shot "level-up"
      press_key Escape
    fi
    sleep 0.1
  done
  turns=$(grep -c -- "your turn:" "$log")
  offered=$(grep -- "your turn:" "$log" | tail -n1 | sed 's/.*your turn://')
  echo "play-table: your turn:$offered"
  sleep 0.3 # the captions settle
}
# expect_move WHAT WORD...: the human's next logged move is one of the words.
expect_move() {
  local what=$1
  shift
  wait_for 5 "move after $what" "you: " "$moves"
  moves=$(grep -c -- "you: " "$log")
  local line word
  line=$(grep -- "you: " "$log" | tail -n1 | sed 's/.*you: //')
  for word in "$@"; do
    case "$line" in "$word"*) echo "play-table: the game took: $line"; return 0 ;; esac
  done
  fail "after $what the game took '$line', not $*"
}

wait_for 20 "menu" "menu ready"
window=$(xdotool search --sync --name "Nine Seats" | head -n1)
[ -n "$window" ] || fail "no game window"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5 # the logo's fade into the menu
shot menu

click "${play_at[@]}"
next_turn
shot "table-your-turn"

case " $offered " in
  *" CALL "*) click "${call_at[@]}"; expect_move "Call" CALL ;;
  *" CHECK "*) click "${check_at[@]}"; expect_move "Check" CHECK ;;
  *) fail "neither Call nor Check offered: $offered" ;;
esac
shot "after-call"

next_turn
while [[ " $offered " != *" RAISE "* && " $offered " != *" BET "* ]]; do
  # Nothing to raise with at this turn: check or call, and wait for the next one.
  case " $offered " in
    *" CHECK "*) click "${check_at[@]}"; expect_move "Check" CHECK ;;
    *) click "${call_at[@]}"; expect_move "Call" CALL ;;
  esac
  next_turn
done
shot "your-turn-to-raise"
click "${raise_at[@]}"
sleep 0.5 # the picker slides in
if [ "$(grep -c -- "you: " "$log" || true)" -gt "$moves" ]; then
  expect_move "Raise" "ALL IN" # a stack below the smallest raise goes all in at once
else
  shot "picker-open"
  xdotool mousemove --sync --window "$window" "${handle_at[0]}" $((height - handle_at[1])) \
    mousedown 1 mousemove --sync --window "$window" "${handle_at[0]}" $((height - handle_at[1] - 60)) \
    mousemove --sync --window "$window" "${handle_to[0]}" $((height - handle_to[1])) mouseup 1
  sleep 0.3
  shot "picker-dragged"
  click "${raise_at[@]}"
  expect_move "Raise" RAISE BET "ALL IN"
fi
sleep 0.4 # the picker slides away
shot "after-raise"

next_turn
[[ " $offered " == *" FOLD "* ]] || fail "Fold not offered: $offered"
click "${fold_at[@]}"
expect_move "Fold" FOLD
sleep 0.5
shot "after-fold"

# The back key opens the leave-table question; the photograph shows it.
press_key Escape
sleep 0.5
shot "leave-question"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 143 ] || fail "the game ended with status $status after SIGTERM, not 143"
grep -q "ERROR\|^E/" "$log" && fail "the game logged an error"

played=$(sqlite3 "$work/data/nineseats.db" "SELECT value FROM kv WHERE key = 'stats_hands_played'" 2>/dev/null || true)
[ "${played:-0}" -gt 0 ] 2>/dev/null || fail "the store counts no hands played ('$played')"
echo "play-table: ok: $turns turns, $moves moves, $levelups level-ups, $played hands played; screenshots in $shots"
