#!/usr/bin/env bash
# Kills the game at random moments of a hand and checks after each restart that the
# stored chips never give back what was bid. In a real window under Xvfb, with one fresh
# data folder kept across the runs: start the game and read the stored stack at its menu
# (the stack before the human's first hand), click Play, wait for the human's turn, then
# either kill the game at once or click Call (or Check), read the bid from the log's
# "you: ..." line and kill it up to two seconds later, with SIGKILL or SIGTERM at random.
# The next start reads the stored stack again at its menu: it must not exceed the stack
# before the hand minus the chips bid (the bid of the round, a lower bound of all the hand
# took) unless the hand was already over when the kill came (the stack stored just before
# the kill was larger than before the hand: a won pot, stored by the game itself; then
# that is what must be found).
#   tools/kill-test.sh [RUNS]      (20 runs unless told; exit status 0 when every case is ok)
#   KILL_TEST_SEED=N               repeats the same random moments
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
program=$root/build/desktop/nineseats
runs=${1:-20}

if [ -z "${KILL_TEST_DISPLAY:-}" ]; then
  for tool in xvfb-run xdotool sqlite3 python3; do
    command -v "$tool" >/dev/null || { echo "kill-test: $tool is missing (bash tools/deps.sh installs it)" >&2; exit 2; }
  done
  if [ ! -x "$program" ] || [ ! -f build/assets/manifest.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j8 --target nineseats assets >/dev/null
  fi
  exec timeout 1800 xvfb-run -a -s "-screen 0 1024x600x24" env KILL_TEST_DISPLAY=1 bash "$0" "$@"
fi

RANDOM=${KILL_TEST_SEED:-$$}
height=600
play_at=(512 65)  # the menu's Play button, design points (origin bottom-left)
call_at=(62 32)   # the table's Call button
check_at=(190 32) # the table's Check button
turn_timeout=60

work=$(mktemp -d)
data=$work/data
db=$data/nineseats.db
pid=""
finish() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "kill-test: cannot go on: $*" >&2
  [ -n "${log:-}" ] && [ -f "$log" ] && grep -v '^ALSA' "$log" | tail -15 >&2
  exit 2
}

# The human's stored chips ("cash" of the profile "player0"): 1000, a new player's, while
# no profile is stored; "none" when the stored one has no chips to read.
stored_cash() {
  local json
  json=$(sqlite3 "$db" "SELECT value FROM kv WHERE key = 'player0'" 2>/dev/null || true)
  [ -n "$json" ] || { echo 1000; return; }
  python3 -c 'import json, sys; print(json.loads(sys.argv[1]).get("cash", "none"))' "$json"
}

# wait_line TIMEOUT PATTERN: until this run's log has a line matching PATTERN.
wait_line() {
  local deadline=$((SECONDS + $1))
  until grep -q -- "$2" "$log"; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for '$2'"
    [ $SECONDS -lt $deadline ] || fail "no '$2' within $1 s"
    sleep 0.1
  done
}

# wait_turn: until this run's log shows the human's turn. A level reached on the way opens
# its celebration over the table, which holds the game until it is closed: Escape closes it.
wait_turn() {
  local deadline=$((SECONDS + turn_timeout)) levelups=0 seen
  until grep -q -- "your turn:" "$log"; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for the human's turn"
    [ $SECONDS -lt $deadline ] || fail "no 'your turn:' within $turn_timeout s"
    seen=$(grep -c -- "level up:" "$log" || true)
    if [ "$seen" -gt "$levelups" ]; then
      levelups=$seen
      sleep 0.5 # the celebration's opening
      xdotool key Escape
    fi
    sleep 0.1
  done
}

click() { xdotool mousemove --sync --window "$window" "$1" $((height - $2)) click 1; }

# start N: starts the game (run N's log) and waits for its menu and window.
start() {
  log=$work/run-$1.log
  : >"$log"
  NINESEATS_DATA_DIR=$data "$program" >"$log" 2>&1 &
  pid=$!
  wait_line 30 "menu ready"
  window=$(xdotool search --sync --pid "$pid" | head -n1)
  [ -n "$window" ] || fail "no window of the game"
  sleep 0.6 # the logo's fade into the menu
}

# A fresh data folder whose computer seats play fast, so the human's turn comes soon, and
# whose human is refilled when broke, so every run reaches a turn.
mkdir -p "$data"
sqlite3 "$db" "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO kv VALUES('gamespeed', 2); INSERT INTO kv VALUES('autorefill', 1)"

printf '%-4s %-8s %-28s %12s %8s %12s %12s  %s\n' run signal "kill moment" "before hand" bid bound "stored after" verdict
faults=0
start 0
after=$(stored_cash)
for run in $(seq 1 "$runs"); do
  before=$after
  click "${play_at[@]}"
  wait_turn
  sleep 0.3 # the buttons settle
  signal=$([ $((RANDOM % 2)) -eq 0 ] && echo KILL || echo TERM)
  bid=0
  delay=$(printf '0.%02d' $((RANDOM % 100)))
  offered=$(grep -- "your turn:" "$log" | tail -n1)
  # A short stack may be offered neither a call nor a check (only fold or all in): then
  # this run kills at the turn.
  if [ $((RANDOM % 3)) -eq 0 ] || [[ "$offered" != *" CALL"* && "$offered" != *" CHECK"* ]]; then
    moment="at the turn, no bid, +${delay}s"
  else
    case "$offered" in
      *" CALL"*) click "${call_at[@]}" ;;
      *) click "${check_at[@]}" ;;
    esac
    wait_line 5 "you: "
    move=$(grep -- "you: " "$log" | tail -n1 | sed 's/.*you: //')
    bid=${move##* }
    delay=$((RANDOM % 2)).$(printf '%02d' $((RANDOM % 100)))
    moment="${delay}s after ${move}"
  fi
  sleep "$delay"
  just_before=$(stored_cash)
  kill -"$signal" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""

  start "$run"
  after=$(stored_cash)
  if [ "$before" = none ] || [ "$after" = none ]; then
    bound="?" verdict="FAULT (no stored stack)"
  elif [ "$just_before" != none ] && [ "$just_before" -gt "$before" ]; then
    # The hand was over (and won) before the kill: the game stored the new stack itself.
    bound=$just_before
    if [ "$after" -eq "$just_before" ]; then verdict="ok (hand over first)"; else verdict="FAULT"; fi
  else
    bound=$((before - bid))
    if [ "$after" -le "$bound" ]; then verdict=ok; else verdict="FAULT (+$((after - bound)))"; fi
  fi
  case "$verdict" in FAULT*) faults=$((faults + 1)) ;; esac
  printf '%-4s %-8s %-28s %12s %8s %12s %12s  %s\n' "$run" "SIG$signal" "$moment" "$before" "$bid" "$bound" "$after" "$verdict"
done
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
echo "kill-test: $runs kills, $faults with more chips stored than the hand left"
[ "$faults" -eq 0 ]
