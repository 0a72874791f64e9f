#!/bin/sh
# Stacks of 10^15 with the big blind at the whole stack bust seats every hand; the refills
# soon would put more chips in play than 64 bits hold. The run must stop with exit 1 and
# say so, with the chips it played counted exactly, instead of wrapping and passing.
# Usage: check-chip-overflow.sh SIM
sim=$1
out=$("$sim" --no-progress --seats 9 --stack 1000000000000000 --big-blind 1000000000000000 --hands 100000 \
      2>/tmp/nineseats-sim-overflow.$$)
code=$?
err=$(cat /tmp/nineseats-sim-overflow.$$)
rm -f /tmp/nineseats-sim-overflow.$$
echo "$out"
echo "$err"
if [ "$code" -ne 1 ]; then
    echo "exit $code, expected 1"
    exit 1
fi
case "$err" in
    *"2^64 - 1"*) ;;
    *) echo "no message about 2^64 on stderr"; exit 1 ;;
esac
line=$(echo "$out" | grep '^chips at the table: ')
at=$(echo "$line" | sed -E 's/^chips at the table: ([0-9]+) \(expected ([0-9]+)\)$/\1/')
expected=$(echo "$line" | sed -E 's/^chips at the table: ([0-9]+) \(expected ([0-9]+)\)$/\2/')
if [ -z "$at" ] || [ "$at" != "$expected" ]; then
    echo "chips not counted exactly: '$line'"
    exit 1
fi
# At most 2^64 - 1 = 18446744073709551615 chips were in play (20 digits, compared as text).
if [ ${#at} -gt 20 ] || { [ ${#at} -eq 20 ] && [ "$at" \> "18446744073709551615" ]; }; then
    echo "more chips in play than 64 bits hold: $at"
    exit 1
fi
exit 0
