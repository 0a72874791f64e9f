#!/usr/bin/env bash
# nineseats --export-history: written with status 0 into a folder that takes it, status 1
# with a clear message and no file where the folder cannot take it, status 2 for bad
# arguments. Runs without a display, in a data directory of its own.
set -u
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export NINESEATS_DATA_DIR=$tmp/data
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
fail() { echo "FAIL: $*"; exit 1; }

"$game" --export-history "$tmp/hands.txt" >"$tmp/out" 2>"$tmp/err"
status=$?
[[ $status -eq 0 ]] || fail "export into a good folder: status $status, $(cat "$tmp/err")"
[[ -f $tmp/hands.txt ]] || fail "no file written"
grep -q "wrote 0 hands to $tmp/hands.txt" "$tmp/out" || fail "unexpected message: $(cat "$tmp/out")"
[[ -f $tmp/data/nineseats.db ]] || fail "the store was not opened"

for target in "$tmp/missing/hands.txt" "$tmp/hands.txt/inside.txt" "$tmp"; do
  "$game" --export-history "$target" --last 5 >"$tmp/out" 2>"$tmp/err"
  status=$?
  [[ $status -eq 1 ]] || fail "export to $target: status $status"
  grep -q "nineseats: cannot write $target: " "$tmp/err" || fail "export to $target: message $(cat "$tmp/err")"
done
leftovers=$(find "$tmp" -maxdepth 1 -name '.*tmp-*' | wc -l)
[[ $leftovers -eq 0 ]] || fail "temporary files left behind"
[[ ! -e $tmp/missing ]] || fail "a folder was made"

for args in "--export-history" "--last 3" "--export-history $tmp/x.txt --last 0" "--export-history $tmp/x.txt --last two"; do
  # shellcheck disable=SC2086
  "$game" $args >/dev/null 2>&1
  status=$?
  [[ $status -eq 2 ]] || fail "'$args': status $status, not 2"
done
echo "export-history: all cases passed"
