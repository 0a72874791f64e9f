#!/bin/sh
# A shorter duplicate match of every style with Classic and one of a Mixed table (nine seats,
# normal speed, a fixed seed): tight-aggressive ahead of Classic and of loose-passive,
# loose-passive behind every other style but Classic, by at least MARGIN bb/100 each, and the
# Mixed table's showdown share at least SHARE_MARGIN points under 40%.
#   check-style-order.sh SIM HANDS
sim=$1
hands=$2
MARGIN=5
SHARE_MARGIN=2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$sim" --no-progress --hands "$hands" --speed normal --duplicate --seed 7 \
    --styles classic,tag,lag,tight-passive,loose-passive,rock,classic,tag,loose-passive --report "$work/all.txt" \
    >/dev/null || { echo "the match of every style failed"; exit 1; }
"$sim" --no-progress --hands "$hands" --speed normal --duplicate --seed 7 --styles mixed --report "$work/mixed.txt" \
    >/dev/null || { echo "the Mixed match failed"; exit 1; }
status=0
ahead() {  # $1 ahead of $2 by MARGIN
    d=$(awk -v a="$1" -v b="$2" '$1 == a && $2 == "-" && $3 == b { print $4; exit }' "$work/all.txt")
    if [ -z "$d" ]; then
        echo "no result of $1 against $2"
        status=1
    elif ! awk -v d="$d" -v m="$MARGIN" 'BEGIN { exit !(d >= m) }'; then
        echo "$1 - $2 = $d bb/100: not ahead by $MARGIN"
        status=1
    fi
}
ahead Tight-aggressive Classic
ahead Tight-aggressive Loose-passive
for other in Loose-aggressive Tight-passive Rock; do ahead "$other" Loose-passive; done
share=$(sed -nE 's/^table: .* showdown in ([0-9.]+)%$/\1/p' "$work/mixed.txt")
if [ -z "$share" ] || ! awk -v s="$share" -v m="$SHARE_MARGIN" 'BEGIN { exit !(s <= 40 - m) }'; then
    echo "Mixed table: showdown in '$share'% of hands, not under $((40 - SHARE_MARGIN))%"
    status=1
fi
[ $status -eq 0 ] && echo "order and showdown share as expected"
exit $status
