#!/usr/bin/env bash
# Loads the menu and a level in turn, LOADS times in all, offscreen, and
# compares the resident memory after the first pair with the memory at the
# end: a leak in a scene switch (textures, meshes, objects) shows as growth.
#   tools/memory/scene_loads.sh [LOADS] [LEVEL]     (defaults: 500 Level_Desert)
# Exits 1 when the end is more than 10 % above the first.
set -euo pipefail
cd "$(dirname "$0")/../.."
loads=${1:-500}
level=${2:-Level_Desert}
game=${RIDGELINE_BIN:-build/bin/ridgeline}

script=$(mktemp --suffix=.txt)
trap 'rm -f "$script"' EXIT
{
  echo "load Menu"
  echo "load $level"
  echo "app.rss"
  for ((i = 2; i < loads; i += 2)); do
    echo "load Menu"
    echo "load $level"
  done
  echo "app.rss"
} >"$script"

output=$(SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  "$game" --script "$script" --stats 2>/dev/null)
rss=($(grep -E '^[0-9]+$' <<<"$output"))
stats=$(grep '^frames ' <<<"$output" || true)
if [ ${#rss[@]} -ne 2 ]; then
  echo "scene_loads: the game did not report its memory:" >&2
  echo "$output" >&2
  exit 2
fi
first=${rss[0]}
last=${rss[1]}
growth=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
echo "$loads loads of Menu and $level: RSS after the first pair $first MB, at the end $last MB ($growth %)"
echo "$stats"
awk -v a="$first" -v b="$last" 'BEGIN { exit !(b <= a * 1.10) }'
