#!/usr/bin/env bash
# Checks the include rules between the layers: each folder may include only the layers
# listed for it, and no two folders include each other, directly or round a longer loop.
# Prints every offending line and exits 1 when there is one.
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# folder (as a path prefix) -> allowed include prefixes of ours (space separated).
# An include is "ours" when it starts with one of the project's top folders or a
# Classes/ subfolder; anything else (system, third-party) is not checked here except SDL.
# Classes/app stands on top: it may include every layer and no layer lists it. Widgets
# and sound see nothing of the engine: they take values from their owners. Classes/assets
# (the names of the asset files, constants only) includes nothing and is below every
# layer that loads a file.
core='stage/base/ stage/render/ stage/input/ stage/services/ stage/scene/ stage/actions/ stage/text/ stage/ui/'
declare -A allowed=(
  [handeval/]="handeval/"
  [stage/base/]="stage/base/"
  [stage/render/]="stage/base/ stage/render/"
  [stage/input/]="stage/base/ stage/input/"
  [stage/services/]="stage/base/ stage/services/"
  [stage/scene/]="stage/base/ stage/render/ stage/input/ stage/scene/"
  [stage/actions/]="stage/base/ stage/scene/ stage/actions/"
  [stage/text/]="stage/base/ stage/render/ stage/scene/ stage/text/"
  [stage/ui/]="$core"
  [stage/headless/]="$core stage/headless/"
  [stage/sdl/]="$core stage/sdl/"
  [stage/]="$core"
  [platform/]="platform/ $core"
  [common/]="common/ platform/ $core"
  [Classes/engine/]="engine/ profile/ handeval/ $core"
  [Classes/profile/]="profile/ $core"
  [Classes/table/]="table/ engine/ profile/ stage/base/"
  [Classes/assets/]="assets/"
  [Classes/sound/]="sound/ assets/ profile/ $core"
  [Classes/widgets/]="widgets/ assets/ profile/ sound/ $core common/"
  [Classes/dialogs/]="dialogs/ widgets/ assets/ profile/ common/ engine/ sound/ $core"
  [Classes/scenes/]="scenes/ table/ dialogs/ widgets/ assets/ profile/ engine/ sound/ common/ platform/ $core handeval/"
  [Classes/app/]="app/ scenes/ table/ dialogs/ widgets/ sound/ assets/ profile/ engine/ common/ platform/ $core"
  [desktop/host/]="desktop/host/ common/ assets/ $core"
)
# Folders that may include SDL headers (besides the one image decoder of the core); the
# desktop host is not one of them: it works through the engine core only.
sdl_ok='^(stage/sdl/|desktop/|tools/|tests/|bench/|stage/render/Image\.cpp)'
ours='^(handeval|stage|platform|common|assets|engine|profile|table|sound|widgets|dialogs|scenes|app|Classes|desktop)/'

# The unit a file or an include belongs to, for the loop check: its folder.
unit_of() {
  local path=$1
  [[ $path == Classes/* ]] || [[ $path =~ ^(assets|engine|profile|table|sound|widgets|dialogs|scenes|app)/ ]] \
    && path=Classes/${path#Classes/}
  echo "${path%/*}"
}

status=0
declare -A edges=()
while IFS= read -r file; do
  prefix=""
  for p in "${!allowed[@]}"; do
    if [[ $file == "$p"* && ${#p} -gt ${#prefix} ]]; then prefix=$p; fi
  done
  from=$(unit_of "$file")
  while IFS= read -r hit; do
    line=${hit%%:*}
    inc=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*[<"]([^">]+)[">].*/\1/' <<<"${hit#*:}")
    inc=${inc#Classes/}
    if [[ $inc == SDL* || $inc == SDL2/* ]]; then
      if ! [[ $file =~ $sdl_ok ]] || [[ $file == desktop/host/* ]]; then
        echo "$file:$line: includes $inc (only stage/sdl and desktop may use SDL)"; status=1
      fi
      continue
    fi
    [[ -n $prefix ]] || continue
    [[ $inc =~ $ours ]] || continue
    to=$(unit_of "$inc")
    [[ $to != "$from" ]] && edges["$from $to"]=1
    ok=0
    for a in ${allowed[$prefix]}; do [[ $inc == "$a"* ]] && ok=1; done
    if [[ $ok -eq 0 ]]; then
      echo "$file:$line: includes $inc, which ${prefix%/} may not use"; status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.cpp' | grep -v -E '^(build[^/]*|tests|bench|tools)/' \
           | grep -v -E '^desktop/' ; git ls-files -co --exclude-standard -- 'desktop/host/*.h' 'desktop/host/*.cpp')

# Loop check over the folder graph: a depth-first walk that meets a folder still on its
# path has found a loop.
declare -A next=() state=()
for e in "${!edges[@]}"; do next[${e%% *}]+="${e#* } "; done
visit() {
  local node=$1 path=$2
  state[$node]=open
  local to
  for to in ${next[$node]:-}; do
    if [[ ${state[$to]:-} == open ]]; then
      echo "folder loop: $path -> $to"; status=1
    elif [[ -z ${state[$to]:-} ]]; then
      visit "$to" "$path -> $to"
    fi
  done
  state[$node]=done
}
for node in "${!next[@]}"; do
  [[ -z ${state[$node]:-} ]] && visit "$node" "$node"
done
exit $status
