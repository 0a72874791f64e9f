#!/usr/bin/env bash
# Runs a picture program (widget-shots, table-shots) into a fresh folder and checks that
# every page it lists was written as a PNG of the design size (1024 x 600).
set -u
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
name=$(basename "$program")
"$program" "$folder" || { echo "$name failed"; exit 1; }
pages=$("$program" --list)
[[ -n $pages ]] || { echo "$name lists no page"; exit 1; }
status=0
for page in $pages; do
  file=$folder/$page.png
  if [[ ! -s $file ]]; then
    echo "$page: no picture"; status=1; continue
  fi
  # PNG signature, then the IHDR chunk: width and height as big-endian 32-bit numbers.
  signature=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
  size=$(od -An -tu1 -j16 -N8 "$file" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  if [[ $signature != 89504e470d0a1a0a || $size != 1024x600 ]]; then
    echo "$page: not a 1024x600 PNG (signature $signature, size $size)"; status=1
  fi
done
exit $status
