#!/usr/bin/env bash
# The libraries the game loads before main(): SDL2_mixer and the codecs it brings are not
# among them (the audio backend loads the mixer when it opens the device), nor is any
# library that only the mixer needs.
set -u
game=$1
fail() { echo "FAIL: $*"; exit 1; }
command -v ldd >/dev/null || { echo "no ldd: skipped"; exit 0; }
loaded=$(ldd "$game") || fail "ldd $game failed"
for library in libSDL2_mixer libfluidsynth libmodplug libopusfile libinstpatch; do
  if grep -q "$library" <<<"$loaded"; then fail "$library is loaded at start"; fi
done
grep -q "libSDL2-2.0" <<<"$loaded" || fail "SDL2 itself is not loaded (ldd output unexpected)"
echo "ok: $(wc -l <<<"$loaded") libraries at start"
