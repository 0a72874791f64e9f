#!/usr/bin/env bash
# A SIGTERM sent the moment the game starts (long before its window and main loop are up)
# ends it cleanly: the run stops at the loop's first look, with the status of a stop by
# SIGTERM (128 + 15, as at any other moment), its store flushed and closed, no error line.
# The signal is blocked when the program starts, as the program blocks it itself, so it
# cannot kill the process before main() (that would be a start-up this program cannot
# see) and must be acted on instead of being recorded and forgotten.
#   early-sigterm.sh <nineseats program>
set -euo pipefail
game=$1
if [ -z "${EARLY_SIGTERM_DISPLAY:-}" ]; then
  exec timeout 120 xvfb-run -a -s "-screen 0 1024x600x24" env EARLY_SIGTERM_DISPLAY=1 bash "$0" "$@"
fi

data=$(mktemp -d)
log="$data/nineseats.log"
finish() {
  rm -rf "$data"
}
trap finish EXIT
fail() {
  echo "early-sigterm: FAILED: $*" >&2
  [ -f "$log" ] && grep -v '^ALSA' "$log" | tail -20 >&2
  exit 1
}

# Starts the game with the stop signals blocked (the mask survives exec), sends SIGTERM
# the moment exec has succeeded, and prints the exit status (128 + n for a death by signal
# n, which would be a fault too).
status=$(NINESEATS_DATA_DIR="$data" python3 -c '
import signal, subprocess, sys
signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT})
with open(sys.argv[2], "w") as log:
    game = subprocess.Popen([sys.argv[1]], stdout=log, stderr=subprocess.STDOUT)
game.send_signal(signal.SIGTERM)
try:
    code = game.wait(timeout=30)
except subprocess.TimeoutExpired:
    game.kill()
    game.wait()
    print("timeout")
    sys.exit(0)
print(code if code >= 0 else 128 - code)
' "$game" "$log")
[ "$status" != timeout ] || fail "one SIGTERM at start-up did not end the game within 30 s"
[ "$status" -eq 143 ] || fail "the game ended with status $status, not 143 (stopped by SIGTERM)"
grep -q "stopped by signal 15" "$log" || fail "no 'stopped by signal 15' line"
if grep -q '^E/' "$log"; then fail "error lines in the log"; fi
db="$data/nineseats.db"
if [ -f "$db" ]; then
  [ ! -e "$db.lock" ] || fail "the store's lock file was left behind"
  [ "$(sqlite3 "$db" 'PRAGMA integrity_check')" = ok ] || fail "the store is damaged"
fi
echo "early-sigterm: one SIGTERM at start-up ended the game with status 143 and its store closed"
