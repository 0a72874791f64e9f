#!/usr/bin/env bash
# Checks the include rules between the layers: each folder may include only the layers
# listed for it. Prints every offending line and exits 1 when there is one.
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# folder (as a path prefix) -> allowed include prefixes of ours (space separated).
# An include is "ours" when it starts with one of the project's top folders or a
# Classes/ subfolder; anything else (system, third-party) is not checked here except SDL.
declare -A allowed=(
  [handeval/]="handeval/"
  [stage/headless/]="stage/"
  [stage/sdl/]="stage/"
  [stage/]="stage/"
  [platform/]="platform/ stage/"
  [common/]="common/ platform/ stage/"
  [Classes/engine/]="engine/ profile/ handeval/ stage/"
  [Classes/profile/]="profile/ stage/"
  [Classes/widgets/]="widgets/ profile/ app/ engine/ stage/ common/"
  [Classes/dialogs/]="dialogs/ widgets/ profile/ common/ engine/ app/ stage/"
  [Classes/scenes/]="scenes/ dialogs/ widgets/ profile/ engine/ app/ common/ platform/ stage/ handeval/"
  [Classes/app/]="app/ scenes/ profile/ engine/ common/ platform/ stage/"
)
# Folders that may include SDL headers (besides the one image decoder of the core).
sdl_ok='^(stage/sdl/|desktop/|tools/|tests/|bench/|stage/Image\.cpp)'
ours='^(handeval|stage|platform|common|engine|profile|widgets|dialogs|scenes|app|Classes)/'

status=0
while IFS= read -r file; do
  prefix=""
  for p in "${!allowed[@]}"; do
    if [[ $file == "$p"* && ${#p} -gt ${#prefix} ]]; then prefix=$p; fi
  done
  while IFS= read -r hit; do
    line=${hit%%:*}
    inc=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*[<"]([^">]+)[">].*/\1/' <<<"${hit#*:}")
    inc=${inc#Classes/}
    if [[ $inc == SDL* || $inc == SDL2/* ]]; then
      if ! [[ $file =~ $sdl_ok ]]; then
        echo "$file:$line: includes $inc (only stage/sdl and desktop may use SDL)"; status=1
      fi
      continue
    fi
    [[ -n $prefix ]] || continue
    [[ $inc =~ $ours ]] || continue
    ok=0
    for a in ${allowed[$prefix]}; do [[ $inc == "$a"* ]] && ok=1; done
    if [[ $ok -eq 0 ]]; then
      echo "$file:$line: includes $inc, which ${prefix%/} may not use"; status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.cpp' | grep -v -E '^(build|tests|bench|tools|desktop)/')
exit $status
