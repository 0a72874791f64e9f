#!/usr/bin/env bash
# Plays the whole game in a real window under Xvfb as a player would: logo, menu, bonus,
# an opponent's seat card, four hands (three by clicks, one by keys), a folded hand skipped
# with S, the kept hands (a replay stepped by keys, the export read back), the table's
# settings and stakes, leaving, statistics, the five help pages (the first scrolled by the
# wheel), a nick name with an accent typed and taken by OK without Enter (then seen on the
# seat at the table), the leaderboard by chips and by level, and Escape; then a second visit
# at 0 chips that declines the free chips and takes them with the Get chips button. A
# screenshot of every step goes to build/play-game/; then the log and the stored values are
# checked.
#   tools/play-game.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
shots="$root/build/play-game"

if [ -z "${PLAY_GAME_DISPLAY:-}" ]; then
  bash tools/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j6 --target nineseats nineseats-history-check assets >/dev/null
  rm -rf "$shots" && mkdir -p "$shots"
  exec timeout 600 xvfb-run -a -s "-screen 0 1024x600x24" env PLAY_GAME_DISPLAY=1 bash "$0" "$@"
fi

data=$(mktemp -d)
log="$data/nineseats.log"
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -f "$log" ] && cp "$log" "$shots/nineseats.log"
  rm -rf "$data"
}
trap finish EXIT
fail() {
  echo "play-game: FAILED: $*" >&2
  [ -f "$log" ] && { echo "--- last lines of the log:" >&2; grep -v '^ALSA' "$log" | tail -20 >&2; }
  exit 1
}
step=0
shot() {
  step=$((step + 1))
  sleep "${2:-0.7}"
  import -window root "$shots/$(printf '%02d' $step)-$1.png" || fail "no screenshot for $1"
  echo "play-game: [${SECONDS}s] $1"
}
# Design points have their origin at the bottom left; the window's at the top left.
click() { xdotool mousemove "$1" $((600 - $2)) click 1; sleep 0.4; }
drag() {
  xdotool mousemove "$1" $((600 - $2)) mousedown 1; sleep 0.2
  xdotool mousemove "$3" $((600 - $4)); sleep 0.2
  xdotool mousemove "$3" $((600 - $4)) mouseup 1; sleep 0.4
}
lines() { grep -c -- "$1" "$log" || true; }
# Waits (at most $3 seconds) until the log holds more than $2 lines matching $1.
wait_log() {
  local deadline=$((SECONDS + $3))
  until [ "$(lines "$1")" -gt "$2" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
    [ $SECONDS -lt $deadline ] || fail "no '$1' in the log after $3 s"
    sleep 0.2
  done
}

NINESEATS_DATA_DIR="$data" build/desktop/nineseats >"$log" 2>&1 &
pid=$!
wait_log "start-up: first frame of the logo" 0 20
shot logo 0.3
wait_log "start-up: menu ready" 0 20
shot menu 1
# The bonus button is disabled while it counts down (always on a first start): a click
# collects it only when it is offered.
click 180 65
shot bonus 1.5

# Fast play first, from the menu's settings (so four hands fit in a minute or so).
click 185 537
shot menu-settings 1
click 711 230
shot menu-stakes-speed 1
click 663 255
shot menu-speed-fast 0.5
click 837 474
click 837 474
shot menu-again 1

click 512 65
shot table 1.5

# An opponent's seat card: a click at the first seated opponent's seat, clockwise from the
# left, opens it, a second click there closes it (the seats taken change from run to run).
cards=0
for seat in "82 372" "220 485" "377 490" "512 490" "650 490" "800 485" "945 372" "940 180"; do
  click $seat
  if [ "$(lines "seat card: ")" -gt 0 ]; then
    cards=1
    shot seat-card 0.5
    click $seat
    wait_log "seat card closed" 0 5
    shot seat-card-closed 0.5
    break
  fi
done
[ "$cards" -eq 1 ] || fail "no click at an opponent's seat opened its card"

# The human's turns: the log says "your turn: FOLD CALL RAISE ..." and, once acted,
# "you: CALL 40". Each pair of turns ends with a fold, so every pair plays its own hand.
turns=0
acts=0
# A level reached mid-play opens its celebration over the table: Escape closes it.
levelups=0
await_turn() {
  local deadline=$((SECONDS + 120))
  until [ "$(lines "your turn:")" -gt "$turns" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for the human's turn"
    [ $SECONDS -lt $deadline ] || fail "no human's turn within 120 s"
    if [ "$(lines "level up:")" -gt "$levelups" ]; then
      levelups=$(lines "level up:")
      shot "level-up" 1
      xdotool key Escape
    fi
    sleep 0.2
  done
  turns=$((turns + 1))
  offered=$(grep -- "your turn:" "$log" | sed -n "${turns}p")
}
await_act() {
  wait_log "you: " "$acts" 10
  acts=$((acts + 1))
  echo "play-game:   $(grep -- 'you: ' "$log" | sed -n "${acts}p" | sed 's/.*you: /you: /')"
}
for hand in 1 2 3; do
  await_turn
  shot "hand$hand-turn" 0.8
  if [[ "$offered" == *CHECK* ]]; then click 190 32; else click 60 32; fi
  await_act
  await_turn
  shot "hand$hand-turn2" 0.8
  click 836 32
  await_act
done
# The fourth hand by keys: check or call, raise by the picker's least amount, fold.
await_turn
shot hand4-turn 0.8
xdotool key c
await_act
await_turn
if [[ "$offered" == *RAISE* || "$offered" == *BET* ]]; then
  xdotool key r
  shot hand4-picker 0.5
  xdotool key Return
  await_act
  await_turn
fi
shot hand4-turn2 0.8
# Skip to the next hand: once a fold leaves the hand going on without the human, the
# button shows ("skip offered", counted from before the fold: earlier folds offered it
# too) and the key S plays the rest at once ("skip: hand N"). A fold that ended its hand
# offers nothing: the human then folds the next hand's first turn.
skip_offers=$(lines "skip offered:")
xdotool key f
await_act
shot hand4-folded 1
for try in 1 2 3 4 5 6; do
  deadline=$((SECONDS + 3))
  until [ "$(lines "skip offered:")" -gt "$skip_offers" ] || [ $SECONDS -ge $deadline ]; do sleep 0.2; done
  [ "$(lines "skip offered:")" -gt "$skip_offers" ] && break
  await_turn
  skip_offers=$(lines "skip offered:")
  xdotool key f
  await_act
done
[ "$(lines "skip offered:")" -gt "$skip_offers" ] || fail "no fold offered the skip in six hands"
shot skip-offered 0.3
xdotool key s
wait_log "skip: hand" 0 5
echo "play-game:   $(grep -- 'skip: hand' "$log" | head -1 | sed 's/.*skip: /skip: /')"
shot skipped 0.5

# The kept hands from the table's corner button: the newest replayed (Enter), stepped on by
# the arrow keys and back, left by Escape; then Export, whose file must read back clean.
click 904 572
wait_log "hands dialog: " 0 5
shot hands-dialog 1
kept=$(grep -- "hands dialog: " "$log" | tail -1 | sed 's/.*hands dialog: \([0-9]*\) hands.*/\1/')
[[ "$kept" =~ ^[0-9]+$ && "$kept" -ge 4 ]] || fail "the hands dialog shows fewer than 4 kept hands ('$kept')"
xdotool key Return
wait_log "replay: hand #" 0 5
shot replay-start 1
for k in 1 2 3 4 5; do xdotool key Right; sleep 0.15; done
wait_log "replay: step 6 of" 0 5
shot replay-stepped 1
xdotool key Left
wait_log "replay: step 5 of" 0 5
echo "play-game:   $(grep -- 'replay: ' "$log" | tail -1 | sed 's/.*replay: /replay: /')"
xdotool key Escape
wait_log "replay: left at step 5 of" 0 5
shot replay-left 1
click 512 60
wait_log "export: " 0 10
shot hands-exported 1
exported=$(grep -- "export: wrote" "$log" | tail -1 | sed 's/.* hands\? to //')
echo "play-game:   $(grep -- 'export: ' "$log" | tail -1 | sed 's/.*export: /export: /')"
[ -f "$exported" ] || fail "the export names no file that exists ('$exported')"
build/tools/nineseats-history-check "$exported" >"$data/history-check.txt" 2>&1 ||
  { cat "$data/history-check.txt" >&2; fail "the exported hands do not read back clean"; }
echo "play-game:   history check: $(tail -1 "$data/history-check.txt")"
xdotool key Escape
shot hands-closed 1

click 984 573
shot table-settings 1
click 711 230
shot stakes 1
drag 321 365 690 365
shot stakes-dragged 0.5
click 837 474
shot stakes-closed 0.8
click 837 474
shot settings-closed 1

click 40 573
shot leave-question 1
click 637 201
wait_log "destroy game scene" 0 15
shot menu-after-table 1.5
# Back in the menu the nick-name question may be up first (asked once): the cross closes
# whichever dialog the first tap met, and the second tap opens the statistics.
click 920 495
shot menu-question 1
click 837 474
click 920 495
shot statistics 1
click 702 150
shot statistics-page2 0.8
click 837 474
shot statistics-closed 1

click 58 420
shot help-page1 1
# The wheel scrolls the page: the picture after three steps down differs from the first.
xdotool mousemove 512 300 click 5 click 5 click 5
shot help-page1-wheeled 0.8
changed=$(compare -metric AE "$shots/$(printf '%02d' $((step - 1)))-help-page1.png" \
  "$shots/$(printf '%02d' $step)-help-page1-wheeled.png" null: 2>&1 | awk '{printf "%d", $1}' || true)
[[ "$changed" =~ ^[0-9]+$ && "$changed" -gt 1000 ]] || fail "the wheel did not scroll the help page ($changed pixels changed)"
echo "play-game: the wheel scrolled the help page ($changed pixels changed)"
for page in 2 3 4 5; do
  click 682 85
  shot "help-page$page" 0.8
done
click 957 545
shot help-closed 1

# The nick name through the settings dialog; the edit box takes the typed text.
click 185 537
shot nick-settings 1
click 312 160
shot nick-dialog 1
click 512 290
xdotool type --delay 80 "Zoé"
shot nick-typed 0.8
# OK without Enter: the tap ends the entry with what was typed and presses the button.
click 687 170
shot nick-done 1
# An accepted name closes its dialog (a refused one would stay open with its message).
click 837 474
shot nick-settings-closed 1

# The name as the table shows it, on the human's seat; then back to the menu by the back key.
left=$(lines "destroy game scene")
click 512 65
shot table-with-nick 2.5
xdotool key Escape
shot leave-by-key 1
click 637 201
wait_log "destroy game scene" "$left" 15
shot menu-at-the-end 1.5

# The trophy opens the local leaderboard on the desktop: by chips, Tab to the level tab,
# Escape closes it.
click 844 537
shot leaderboard-chips 1
xdotool key Tab
shot leaderboard-level 0.5
xdotool key Escape
shot leaderboard-closed 1

xdotool key Escape
deadline=$((SECONDS + 15))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "Escape in the menu did not end the game"
  sleep 0.2
done
wait "$pid" || fail "the game ended with status $?"
pid=

# The checks: a clean log and the stored stakes, nick name and hands.
if grep -q '^E/' "$log"; then grep '^E/' "$log" >&2; fail "error lines in the game's log"; fi
db="$data/nineseats.db"
[ -f "$db" ] || fail "no store at $db"
# A read waits up to 2 s for a write of the running game to end.
stored() { sqlite3 -cmd '.timeout 2000' "$db" "SELECT value FROM kv WHERE key = '$1'"; }
bigBlind=$(stored minimumBid)
nick=$(stored nickname)
hands=$(stored stats_hands_played)
speed=$(stored gamespeed)
echo "play-game: stored big blind '$bigBlind', nick name '$nick', hands played '$hands', game speed '$speed'"
[ "$speed" = 2 ] || fail "the fast game speed was not stored (got '$speed')"
[[ "$bigBlind" =~ ^[0-9]+$ && "$bigBlind" -gt 50 ]] || fail "the stakes were not changed (big blind '$bigBlind')"
[ "$nick" = "Zoé" ] || fail "the nick name 'Zoé' was not stored (got '$nick')"
[[ "$hands" =~ ^[0-9]+$ && "$hands" -ge 4 ]] || fail "fewer than 4 hands played ('$hands')"
# The opponents met at the table have their figures stored, by roster id.
opponents=$(stored stats_opponents_json)
echo "play-game: stored opponents' figures ${opponents:0:120}..."
[[ "$opponents" == *'"hands":"'* ]] || fail "no opponent's figures were stored"
# A short second visit with no chips and automatic refill off: "Not now" to the free
# chips, then the Get chips button on the table takes them; the stack stored as they come
# is the level's chips.
level=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1])["level"])' "$(stored player0)")
# The profile with no chips, its quotes doubled for SQL.
broke=$(python3 -c 'import json, sys; p = json.loads(sys.argv[1]); p["cash"] = "0"; print(json.dumps(p, separators=(",", ":"), ensure_ascii=False).replace("'"'"'", "'"'"''"'"'"))' "$(stored player0)")
sqlite3 "$db" "UPDATE kv SET value = '$broke' WHERE key = 'player0'; INSERT OR REPLACE INTO kv VALUES('autorefill', 0)"
: >"$log"
NINESEATS_DATA_DIR="$data" build/desktop/nineseats >"$log" 2>&1 &
pid=$!
wait_log "start-up: menu ready" 0 20
sleep 1
click 512 65
wait_log "free chips offered" 0 30
shot free-chips-offer 1
click 397 201
wait_log "get chips shown" 0 10
shot get-chips-button 0.8
click 330 95
wait_log "get chips: " 0 5
# Read at once: the stack is stored as the chips come, and the next deal may soon take a
# blind from it.
cash=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1])["cash"])' "$(stored player0)")
shot got-chips 1
xdotool key Escape
shot leave-question-broke 1
click 637 201
wait_log "destroy game scene" 0 15
xdotool key Escape
deadline=$((SECONDS + 15))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "Escape in the menu did not end the second visit"
  sleep 0.2
done
wait "$pid" || fail "the second visit ended with status $?"
pid=
if grep -q '^E/' "$log"; then grep '^E/' "$log" >&2; fail "error lines in the second visit's log"; fi
echo "play-game: Get chips at level $level: stored chips '$cash'"
[ "$cash" = "$((level * 1000))" ] || fail "Get chips did not store $((level * 1000)) chips (got '$cash')"
echo "play-game: passed in ${SECONDS} s; screenshots in $shots"
