#!/usr/bin/env bash
# The playing styles measured in self-play, as a report file: two duplicate matches of nine
# seats at normal speed, a Mixed table (the five styles other than Classic, in turn) and a
# table of every style with Classic, and each target of the styles checked against them.
#
#   tools/measure-styles.sh [build-dir] [hands] [report]
#   (defaults: build 100000 <build-dir>/reports/styles.txt)
set -euo pipefail
build=${1:-build}
hands=${2:-100000}
report=${3:-$build/reports/styles.txt}
sim="$build/tools/nineseats-sim"
[[ -x $sim ]] || { echo "no $sim (build the 'nineseats-sim' target)" >&2; exit 1; }
mkdir -p "$(dirname "$report")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

lineup=classic,tag,lag,tight-passive,loose-passive,rock,classic,tag,loose-passive
"$sim" --no-progress --hands "$hands" --speed normal --duplicate --styles mixed --report "$work/mixed.txt" >/dev/null &
mixed_pid=$!
"$sim" --no-progress --hands "$hands" --speed normal --duplicate --styles "$lineup" --report "$work/all.txt" >/dev/null
wait "$mixed_pid"

# Rows of the style table: name hands VPIP PFR 3bet AF WTSD W$SD bb/100 +- interval.
figure() {  # $1 file, $2 style, $3 column
    awk -v style="$2" -v col="$3" '$1 == style && NF == 11 { print $col; exit }' "$1"
}
# "A - B  diff +- half": the difference and its half-width.
difference() {  # $1 file, $2 row style, $3 column style
    awk -v a="$2" -v b="$3" '$1 == a && $2 == "-" && $3 == b { print $4, $6; exit }' "$1"
}
share() {  # $1 file: the table's showdown share
    sed -nE 's/^table: .* showdown in ([0-9.]+)%$/\1/p' "$1"
}

check() {  # $1 label, $2 measured, $3 awk condition on x, $4 target text
    local verdict
    verdict=$(awk -v x="$2" "BEGIN { print (($3) ? \"met\" : \"NOT MET\") }")
    printf '%-44s %10s   target %-22s %s\n' "$1" "$2" "$4" "$verdict"
}
beats() {  # $1 a, $2 b: a's result less b's, with its interval, must exclude 0 above it
    read -r d h < <(difference "$work/all.txt" "$1" "$2")
    local verdict
    verdict=$(awk -v d="$d" -v h="$h" 'BEGIN { print (d - h > 0) ? "met" : "NOT MET" }')
    printf '%-44s %10s   target %-22s %s\n' "$1 - $2 (bb/100)" "$d +- $h" "above 0, interval too" "$verdict"
}

m="$work/mixed.txt"
{
    echo "Playing styles in self-play: nine seats, normal speed, duplicate, $hands hands a match"
    echo "(tools/measure-styles.sh $build $hands)"
    echo
    echo "== targets =="
    v=$(figure "$m" Tight-aggressive 3); p=$(figure "$m" Tight-aggressive 4)
    check "Tight-aggressive VPIP %" "$v" "x >= 15 && x <= 22" "15 to 22"
    check "Tight-aggressive VPIP - PFR (points)" "$(awk -v v="$v" -v p="$p" 'BEGIN { printf "%.1f", v - p }')" \
        "x <= 5" "at most 5"
    check "Tight-aggressive went to showdown %" "$(figure "$m" Tight-aggressive 7)" "x >= 22 && x <= 30" "22 to 30"
    check "Loose-aggressive VPIP %" "$(figure "$m" Loose-aggressive 3)" "x >= 25 && x <= 35" "25 to 35"
    check "Loose-aggressive PFR %" "$(figure "$m" Loose-aggressive 4)" "x >= 18 && x <= 28" "18 to 28"
    check "Tight-passive VPIP %" "$(figure "$m" Tight-passive 3)" "x >= 12 && x <= 20" "12 to 20"
    check "Tight-passive PFR %" "$(figure "$m" Tight-passive 4)" "x < 6" "under 6"
    check "Loose-passive VPIP %" "$(figure "$m" Loose-passive 3)" "x >= 35 && x <= 55" "35 to 55"
    check "Loose-passive PFR %" "$(figure "$m" Loose-passive 4)" "x < 12" "under 12"
    check "Loose-passive went to showdown %" "$(figure "$m" Loose-passive 7)" "x > 33" "over 33"
    check "Rock VPIP %" "$(figure "$m" Rock 3)" "x < 12" "under 12"
    check "Mixed table: hands reaching a showdown %" "$(share "$m")" "x < 40" "under 40"
    beats Tight-aggressive Classic
    beats Tight-aggressive Loose-passive
    for other in Loose-aggressive Tight-passive Rock; do beats "$other" Loose-passive; done
    echo
    echo "== Mixed table: --styles mixed =="
    cat "$m"
    echo
    echo "== Every style with Classic: --styles $lineup =="
    cat "$work/all.txt"
} >"$report"
grep -E 'NOT MET|met$' "$report" | sed -n '1,40p'
echo "report: $report"
