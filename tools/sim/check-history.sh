#!/usr/bin/env sh
# Self-play with --history (which reads its file back and checks every hand against the
# game's stacks), then the stand-alone checker on the same file.
# usage: check-history.sh SIM CHECKER HANDS SEATS SEED
set -u
sim=$1 checker=$2 hands=$3 seats=$4 seed=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$sim" --no-progress --hands "$hands" --seats "$seats" --seed "$seed" --history "$tmp/hands.txt" >"$tmp/sim.out" || {
  cat "$tmp/sim.out"; echo "FAIL: nineseats-sim --history failed"; exit 1; }
grep "^history: " "$tmp/sim.out"
count=$(grep -c '^PokerStars Hand #' "$tmp/hands.txt")
[ "$count" -eq "$hands" ] || { echo "FAIL: $count hands in the file, $hands played"; exit 1; }
"$checker" "$tmp/hands.txt" | tail -n 20 || { echo "FAIL: the checker found problems"; exit 1; }
"$checker" "$tmp/hands.txt" >/dev/null || { echo "FAIL: the checker found problems"; exit 1; }
