#pragma once
// The objectives' arithmetic, free of scene objects: why a mission was lost,
// when a body-shot kill ends a head-shot mission, how Zombie-mode waves are
// cut and when the next one comes, and the goal line's placeholders.
#include <string>
#include <vector>

#include "platform/reflect/TypeOf.h"

namespace ridgeline::rules {

// Why the fail screen opened. The first two are the level's own ways to
// lose; the others are added by the mission's objective.
enum class LossReason { None, TimeUp, PlayerKilled, BodyShot, TargetEscaped, BomberReached };
RL_ENUM(LossReason, {{"None", LossReason::None},
                     {"TimeUp", LossReason::TimeUp},
                     {"PlayerKilled", LossReason::PlayerKilled},
                     {"BodyShot", LossReason::BodyShot},
                     {"TargetEscaped", LossReason::TargetEscaped},
                     {"BomberReached", LossReason::BomberReached}})

// An objective's own reason wins (it called the loss); otherwise the
// player's death, then the clock. None while nothing says the mission is lost.
LossReason lossReason(LossReason objectiveReason, bool playerDead, float levelTime);

// A head-shot mission allows `allowance` kills that are not head shots; the
// next one fails it.
bool bodyShotFails(int bodyShotKills, int allowance);

// Zombie-mode waves: `count` waves of `size` zombies (a count or size
// below 1 means a single wave of the level's own enemies).
int zombiesInWaves(int count, int size);
// The wave each of `total` spawned zombies belongs to, in spawn order
// (0 is out at once). Waves of `size`; the last takes what is over.
std::vector<int> waveOfEach(int total, int count, int size);
// The next wave comes once the ones out are down to `releaseWhenLeft`
// living zombies, or `interval` seconds after the last wave (0: never by time).
bool nextWaveDue(int livingOut, int releaseWhenLeft, float secondsSinceLastWave, float interval);

// Replaces every "{NAME}" in `text` by its value.
std::string fillPlaceholders(std::string text, const std::vector<std::pair<std::string, std::string>>& values);

} // namespace ridgeline::rules
