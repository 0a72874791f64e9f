#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (as root, or through sudo).
set -euo pipefail
packages=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libjsoncpp-dev libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  openjdk-17-jdk-headless
  xvfb fonts-dejavu-core
  xdotool imagemagick sqlite3  # driving, photographing and checking the window under Xvfb
  python3-minimal  # the start-up signal and kill scripts: a signal mask across exec, JSON of the store
  fonts-dejavu-extra libmp3lame-dev zlib1g-dev  # the asset generator (tools/assetgen)
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"
