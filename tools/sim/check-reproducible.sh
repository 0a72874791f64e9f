#!/bin/sh
# Runs nineseats-sim twice with the same arguments and compares the results (all but the
# timing line).
# Usage: check-reproducible.sh SIM ARGS...
sim=$1
shift
first=$("$sim" --no-progress "$@" | grep -v '^time:') || exit 1
second=$("$sim" --no-progress "$@" | grep -v '^time:') || exit 1
if [ "$first" != "$second" ]; then
    echo "two runs with the same seed differ:"
    echo "$first"
    echo "---"
    echo "$second"
    exit 1
fi
echo "$first"
