#!/usr/bin/env bash
# Closing the game's window, as a window manager's close button does, ends the game with
# status 0, no error line, and its store complete and closed.
#   window-close.sh <nineseats program> <close-window program>
set -euo pipefail
game=$1
closer=$2
if [ -z "${WINDOW_CLOSE_DISPLAY:-}" ]; then
  exec timeout 90 xvfb-run -a -s "-screen 0 1024x600x24" env WINDOW_CLOSE_DISPLAY=1 bash "$0" "$@"
fi

data=$(mktemp -d)
log="$data/nineseats.log"
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$data"
}
trap finish EXIT
fail() {
  echo "window-close: FAILED: $*" >&2
  [ -f "$log" ] && grep -v '^ALSA' "$log" | tail -20 >&2
  exit 1
}

NINESEATS_DATA_DIR="$data" "$game" >"$log" 2>&1 &
pid=$!
deadline=$((SECONDS + 30))
until grep -q "start-up: menu ready" "$log"; do
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its menu was ready"
  [ $SECONDS -lt $deadline ] || fail "no menu after 30 s"
  sleep 0.2
done
window=$(xdotool search --pid "$pid" | head -n1)
[ -n "$window" ] || fail "no window of the game's process"
"$closer" "$window" || fail "the close request could not be sent"

deadline=$((SECONDS + 15))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "closing the window did not end the game"
  sleep 0.2
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"
if grep -q '^E/' "$log"; then fail "error lines in the log"; fi

db="$data/nineseats.db"
[ -f "$db" ] || fail "no store at $db"
[ ! -e "$db-wal" ] || [ ! -s "$db-wal" ] || fail "the store's write-ahead log was left with changes in it"
[ ! -e "$db.lock" ] || fail "the store's lock file was left behind"
[ "$(sqlite3 "$db" 'PRAGMA integrity_check')" = ok ] || fail "the store is damaged"
stamp=$(sqlite3 "$db" "SELECT value FROM kv WHERE key = 'bonusTimeStamp'")
[ -n "$stamp" ] || fail "the bonus countdown was not stored on the way out"
echo "window-close: the game ended with status 0 and its store closed"
