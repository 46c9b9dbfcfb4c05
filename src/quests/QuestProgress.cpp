/*
 * Reads the amount behind a quest from the store: kills and head shots are single counters, while
 * levels are summed over the mode and story grid whose size GameData gives. Nothing is written.
 */
#include "quests/QuestProgress.h"

#include "platform/store/Prefs.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

int missionsWon(int modeCount, int storyCount) {
    const rl::SettingsStore& store = rl::prefs();
    int sum = 0;
    for (int m = 0; m < modeCount; ++m) {
        // Two modes and two stories read groups 0, 1, 1 and 2, so group 1 is added twice.
        for (int s = 0; s < storyCount; ++s) sum = wrappingSum(sum, store.getInt(StaticKey::storyLevelCompletedOf(m, s), 0));
    }
    return sum;
}

std::optional<int> measuredAmount(Quests::questType type) {
    switch (type) {
    case Quests::questType::Kill: return rl::prefs().getInt(StaticKey::TotalEnemyKillShot, 0);
    case Quests::questType::HeadShot: return rl::prefs().getInt(StaticKey::TotalEnemyKillHeadShot, 0);
    case Quests::questType::Level: {
        const GameData* data = GameData::instance.get();
        // No catalog means an amount of 0, not nullopt.
        if (!data) return 0;
        return missionsWon(static_cast<int>(data->allModeInformation.size()),
                           static_cast<int>(data->allStoryInformation.size()));
    }
    case Quests::questType::Time: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace ridgeline
