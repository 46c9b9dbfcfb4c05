#!/usr/bin/env bash
# Plays every shipped mission (3 modes x 3 stories x 5 missions) with
# `bot.clear` through the console, headless, and prints a table: the wind, the
# result, and the mission clock left at the win. Not part of the test suite.
#   tools/clear_all/clear_all.sh [build/bin/ridgeline]     RIDGELINE_JOBS=N runs N at once (default 4)
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${1:-build/bin/ridgeline}
jobs=${RIDGELINE_JOBS:-4}
scenes=(Level_Desert Level_Harbor Level_Forest)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for mode in 0 1 2; do
  for story in 0 1 2; do
    for mission in 0 1 2 3 4; do
      cat > "$work/$mode-$story-$mission.txt" <<SCRIPT
pref.int AcceptPolicy 1
pref.int GameFirstRun 1
pref.int LastModeIndex $mode
pref.int LastStoryIndex $story
pref.int ${story}LastMissionIndex $mission
pref.int LevelToPlay $((mission + 1))
pref.int VantorPrimaryWeapon 2
pref.int VantorSecondaryWeapon -1
load ${scenes[$story]}
run-until visible /Drone/DroneShots == false within 15
wind
expect enemies != 0
bot.clear within 600
expect enemies == 0
get @GameController.levelTime
SCRIPT
    done
  done
done

run_one() {
  local script=$1 game=$2
  local name out result
  name=$(basename "$script" .txt)
  out=$("$game" --headless --script "$script" 2>/dev/null || true)
  # Won: no failure but (on an older build without the query) the wind's.
  if grep "^FAIL" <<<"$out" | grep -qv ": wind ->"; then result=FAILED; else result=won; fi
  # The printed values: the wind, then the clock left (queries print one line each).
  local wind left
  wind=$(grep -E '^[0-9.]+ [0-9.]+$' <<<"$out" | head -1)
  left=$(grep -E '^-?[0-9.]+$' <<<"$out" | tail -1)
  echo "$name|$wind|$result|$left"
}
export -f run_one

printf '%-6s %-6s %-8s %-16s %-7s %s\n' mode story mission "wind (m/s deg)" result "clock left (s)"
ls "$work"/*.txt | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$game" | sort -t- -k1,1n -k2,2n -k3,3n |
  while IFS='|' read -r name wind result left; do
    IFS=- read -r mode story mission <<<"$name"
    printf '%-6s %-6s %-8s %-16s %-7s %s\n' "$mode" "$story" "$((mission + 1))" "${wind:-?}" "$result" "${left:--}"
  done
