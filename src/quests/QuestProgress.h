#pragma once
// The statistic a quest type measures, read from the store the level scene
// writes: lifetime kills, lifetime head shots, or the missions won summed over
// every story group (modes x stories of the catalog, so a group reached by
// several mode and story pairs counts once per pair).
#include <optional>

#include "quests/QuestsInformation.h"

namespace ridgeline {

// The measured amount; nullopt for a type that measures nothing (Time, or a
// value outside the enumeration).
std::optional<int> measuredAmount(Quests::questType type);

// Missions won summed over modes 0..modeCount-1 and stories 0..storyCount-1.
int missionsWon(int modeCount, int storyCount);

} // namespace ridgeline
