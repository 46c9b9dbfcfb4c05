#pragma once
// The vocabulary of the settings store: every key the game reads or writes.
//
// Each constant's text is its own name, so the stored key equals the field
// name; the list's order is the declared order of the table. Per-item keys are
// composed from a base key and a catalog index by the ...Of helpers at the
// point of use; game code never spells a key literally.
#include <array>
#include <string>
#include <string_view>

#include "progress/StoredValues.h"

namespace ridgeline {

// X(name) for each key, in declared order.
#define RIDGELINE_STATIC_KEYS(X)                                                                  \
    X(GameFirstRun) X(AcceptPolicy) X(SignUpRewards) X(StoryCompleted) X(StoryLevelCompleted)     \
    X(StoryLevelStars) X(LevelToPlay) X(LevelKillShot) X(LevelHeadShot) X(MiniMapSize) X(Cash)    \
    X(Medal) X(Star) X(Grenade) X(Armor) X(TotalEnemyKillShot) X(TotalEnemyKillHeadShot)          \
    X(ShotAccuracy) X(LongestShot) X(GamePlayTime) X(TotalMedals) X(QuestCompleted)               \
    X(RewardClaimed) X(ItemBuyStatus) X(PrimaryWeapon) X(SecondaryWeapon) X(VantorPrimaryWeapon)  \
    X(VantorSecondaryWeapon) X(LastWeaponSelectInInventory) X(GunRewardedVideoCount) X(SoundOnOff) \
    X(MusicOnOff) X(GraphicHighLow) X(AutoFireOnOff) X(AIMSensitivity) X(GlobalSoundsVolume)      \
    X(GlobalUISoundsVolume) X(GlobalMusicVolume) X(LastModeIndex) X(LastStoryIndex)               \
    X(LastMissionIndex) X(InterstitialAdCount) X(RewardedVideoAdCount) X(PlayerName) X(PlayerImage)

struct StaticKey {
#define RIDGELINE_DECLARE_KEY(name) static constexpr std::string_view name = #name;
    RIDGELINE_STATIC_KEYS(RIDGELINE_DECLARE_KEY)
#undef RIDGELINE_DECLARE_KEY

#define RIDGELINE_LIST_KEY(name) name,
    static constexpr std::array all{RIDGELINE_STATIC_KEYS(RIDGELINE_LIST_KEY)};
#undef RIDGELINE_LIST_KEY

    // Story groups are the arithmetic sum of mode and story index, so mode 0
    // story 2 and mode 2 story 0 share their progress and star keys.
    // The sum wraps like the wallet's: a tampered index cannot overflow it.
    static constexpr int storyGroup(int mode, int story) { return wrappingSum(mode, story); }

    // decimal(mode + story) + StoryLevelCompleted: highest 1-based mission won in the group.
    static std::string storyLevelCompletedOf(int mode, int story);
    // decimal(mode + story) + StoryLevelStars + decimal(mission): stars of that mission's latest win.
    static std::string storyLevelStarsOf(int mode, int story, int mission);
    // decimal(story) + LastMissionIndex: the story alone, whatever the mode.
    static std::string lastMissionIndexOf(int story);
    // Base key + decimal(catalog position).
    static std::string itemBuyStatusOf(int weapon);
    static std::string gunRewardedVideoCountOf(int weapon);
    static std::string questCompletedOf(int quest);
    static std::string rewardClaimedOf(int quest);
};

#undef RIDGELINE_STATIC_KEYS

} // namespace ridgeline
