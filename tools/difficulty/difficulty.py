#!/usr/bin/env python3
"""Measures how hard each mission is: every mission of every mode and story
played by the novice player model over a number of seeds, and once by the
expert, each in its own headless game. Prints one row a mission: its type,
its enemy count, the novice's win rate, the median game time of the
novice's wins and the expert's result.

    tools/difficulty/difficulty.py                 # all 45 missions, 10 seeds
    tools/difficulty/difficulty.py --seeds 3 --only 0:0:0 --jobs 4
"""
import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODES = ["Campaign", "Sniper", "Zombie"]
# Words of the fail screen's line and the cause a loss is counted under.
LOSS_CAUSES = [("killed", "killed"), ("Time ran out", "time"), ("head shot", "body"),
               ("got away", "escaped"), ("bomber", "bomber")]


def load_json(path):
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    return json.loads(text)


def script_for(mode, story, mission, scene, model):
    # One mission from the menu's stored choices, played to its outcome.
    return "\n".join([
        "pref.int AcceptPolicy 1",
        "pref.int GameFirstRun 1",
        # A new player's loadout: the first run's rifle, no secondary weapon.
        "pref.int VantorPrimaryWeapon 2",
        "pref.int VantorSecondaryWeapon -1",
        f"pref.int LastModeIndex {mode}",
        f"pref.int LastStoryIndex {story}",
        f"pref.int {story}LastMissionIndex {mission}",
        f"pref.int LevelToPlay {mission + 1}",
        f"load {scene}",
        "let limit get @GameController.levelTime",
        f"bot.play {model}",
        "let left get @GameController.levelTime",
        "calc $limit - $left",
        "get @GameController.TotalEnemy",
        "get @GameController.TotalEnemyCount",
        "text /Canvas/FailScreen/Panel/Subtitle",
        "",
    ])


def play(game, mode, story, mission, scene, model, seed):
    try:
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(script_for(mode, story, mission, scene, model))
            path = f.name
        try:
            run = subprocess.run([game, "--headless", "--seed", str(seed), "--script", path],
                                 capture_output=True, text=True, timeout=900)
        finally:
            os.unlink(path)
    except (OSError, subprocess.TimeoutExpired) as e:
        print(f"{MODES[mode]} {story + 1} {mission + 1} {model} seed {seed}: {e}", file=sys.stderr)
        return "error", 0.0, 0, ""
    lines = [l for l in run.stdout.splitlines() if l.strip()]
    # The last six lines: result, game time, enemy count, enemies left, the
    # fail screen's line, the pass/fail tally.
    try:
        result, played, enemies, left = lines[-6], float(lines[-5]), int(lines[-4]), int(lines[-3])
    except (IndexError, ValueError):
        return "error", 0.0, 0, ""
    cause = ""
    if result == "lost":
        cause = next((short for words, short in LOSS_CAUSES if words in lines[-2]), "other")
    elif result == "timeout":
        cause = "stuck"
    if cause:
        cause += f"/{left}"
    return result, played, enemies, cause


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "bin", "ridgeline"))
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("RIDGELINE_JOBS", "4")))
    parser.add_argument("--only", action="append", default=[], help="MODE:STORY:MISSION (indices), repeatable")
    args = parser.parse_args()

    # The game reads $RIDGELINE_CONTENT when it is set; the table lists the same missions.
    content = os.environ.get("RIDGELINE_CONTENT") or os.path.join(ROOT, "content")
    stories = load_json(os.path.join(content, "catalogs", "stories.json"))
    missions = []
    for mode in range(len(MODES)):
        for s, story in enumerate(stories):
            for m, record in enumerate(story["allMissionInformation"]):
                if args.only and f"{mode}:{s}:{m}" not in args.only:
                    continue
                missions.append((mode, s, m, story["storySceneName"], record.get("missionType", "KillEnemy")))

    runs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
        for mode, s, m, scene, _ in missions:
            for seed in range(1, args.seeds + 1):
                runs[(mode, s, m, "novice", seed)] = pool.submit(play, args.game, mode, s, m, scene, "novice", seed)
            runs[(mode, s, m, "expert", 1)] = pool.submit(play, args.game, mode, s, m, scene, "expert", 1)

        print(f"{'mode':9} {'story':5} {'mission':7} {'type':18} {'enemies':>7} {'novice wins':>11} "
              f"{'median win s':>12} {'expert':>8}  novice losses (cause/enemies left)")
        for mode, s, m, _, kind in missions:
            novice = [runs[(mode, s, m, "novice", seed)].result() for seed in range(1, args.seeds + 1)]
            expert, expert_time, enemies, _ = runs[(mode, s, m, "expert", 1)].result()
            wins = [t for r, t, _, _ in novice if r == "won"]
            losses = " ".join(c for r, _, _, c in novice if r != "won")
            rate = 100.0 * len(wins) / max(len(novice), 1)
            median = f"{statistics.median(wins):.0f}" if wins else "-"
            print(f"{MODES[mode]:9} {s + 1:5} {m + 1:7} {kind:18} {enemies:7} {rate:10.0f}% {median:>12} "
                  f"{expert:>8}  {losses}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
