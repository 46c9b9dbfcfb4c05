/*
 * Builds indexed keys as plain text, with no separator between number and base key. Group keys put
 * the number first, item keys put it last, and star keys do both.
 */
#include "progress/StaticKey.h"

namespace ridgeline {

namespace {

std::string decimal(int n) { return std::to_string(n); }

// Item 7 on ItemBuyStatus gives "ItemBuyStatus7".
std::string joined(std::string_view base, int suffix) {
    std::string key(base);
    key += decimal(suffix);
    return key;
}

} // namespace

std::string StaticKey::storyLevelCompletedOf(int mode, int story) {
    return decimal(storyGroup(mode, story)) + std::string(StoryLevelCompleted);
}

// Mode 1, story 2, mission 4 gives "3StoryLevelStars4".
std::string StaticKey::storyLevelStarsOf(int mode, int story, int mission) {
    return decimal(storyGroup(mode, story)) + joined(StoryLevelStars, mission);
}

std::string StaticKey::lastMissionIndexOf(int story) { return decimal(story) + std::string(LastMissionIndex); }

std::string StaticKey::itemBuyStatusOf(int weapon) { return joined(ItemBuyStatus, weapon); }

std::string StaticKey::gunRewardedVideoCountOf(int weapon) { return joined(GunRewardedVideoCount, weapon); }

std::string StaticKey::questCompletedOf(int quest) { return joined(QuestCompleted, quest); }

std::string StaticKey::rewardClaimedOf(int quest) { return joined(RewardClaimed, quest); }

} // namespace ridgeline
