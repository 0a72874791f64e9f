#!/bin/sh
# Every bad command line must exit with 2 and name the problem on stderr; --help exits 0.
# Usage: check-bad-options.sh SIM
sim=$1
status=0
expect_bad() {
    message=$("$sim" "$@" 2>&1 >/dev/null)
    code=$?
    if [ "$code" -ne 2 ]; then
        echo "nineseats-sim $*: exit $code, expected 2"
        status=1
    elif [ -z "$message" ]; then
        echo "nineseats-sim $*: no message"
        status=1
    else
        echo "nineseats-sim $*: $message" | head -1
    fi
}
expect_bad --seats 1
expect_bad --seats 10
expect_bad --seats
expect_bad --hands 0
expect_bad --hands -5
expect_bad --hands 12x
expect_bad --hands 1000000000001
expect_bad --stack 100 --big-blind 200
expect_bad --big-blind 20000
expect_bad --speed turbo
expect_bad --big-blind 1
expect_bad --stack 0
expect_bad --seed=abc
expect_bad --bogus
expect_bad extra
expect_bad --styles tag,lag --seats 3
expect_bad --styles tag,bogus
expect_bad --styles tag,,lag --seats 3
expect_bad --report=
# The limits are named in the messages.
case $("$sim" --hands 0 2>&1) in *"10^12"*) ;; *) echo "--hands message does not name its limit"; status=1 ;; esac
case $("$sim" --stack 100 --big-blind 200 2>&1) in *"larger than the starting stack"*) ;; *) echo "no big-blind message"; status=1 ;; esac
help=$("$sim" --help) || { echo "--help failed"; status=1; }
for option in --hands --seats --speed --seed --stack --big-blind --no-progress --any-cpu --styles --duplicate --report --help; do
    case "$help" in
        *"$option"*) ;;
        *) echo "--help does not document $option"; status=1 ;;
    esac
done
exit $status
