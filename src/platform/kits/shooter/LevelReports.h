#pragma once
// The kits' reports to the level: the object named "GameController" and its
// registered GameController operations, reached through reflection only (the
// kits know no game code).
//
//   NPCDie(string hitBody, float maximumDistance, string killBy)  once per enemy death
//   LevelFaild()                                                  the player died
//
// Without a level (tests of the kits alone, a demonstration range) a report
// logs a line and goes nowhere.
#include <optional>
#include <string>

namespace rl::levelReports {

inline constexpr const char* kControllerObject = "GameController";
inline constexpr const char* kControllerType = "GameController";

// killBy absent (a blast): an NPCDie that takes two arguments when the level
// has one, otherwise the three-argument one with an empty killer.
bool enemyDied(const std::string& hitBody, float distance, const std::optional<std::string>& killBy);
bool playerDied();

} // namespace rl::levelReports
