/*
 * Pins the strings that name stored progress. The first test walks the fixed keys against a
 * literal list, and the second compares keys built from a base name and numbers with literal
 * results. The expected strings are written out here instead of being derived from StaticKey, so a
 * change to a key or to the way it is composed fails the comparison. No store is opened, and the
 * two tests share no state.
 */
#include <string>

#include <gtest/gtest.h>

#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// The stored key strings are the save format: renaming or dropping one loses players' progress.
TEST(StaticKeyTest, FortyFiveKeysInDeclaredOrderEachStoredUnderItsOwnName) {
    // Position counts as well as spelling, because the loop below compares index by index. A new
    // key goes in here at the place where it is declared.
    const char* const expected[] = {
        "GameFirstRun", "AcceptPolicy", "SignUpRewards", "StoryCompleted", "StoryLevelCompleted",
        "StoryLevelStars", "LevelToPlay", "LevelKillShot", "LevelHeadShot", "MiniMapSize", "Cash", "Medal",
        "Star", "Grenade", "Armor", "TotalEnemyKillShot", "TotalEnemyKillHeadShot", "ShotAccuracy",
        "LongestShot", "GamePlayTime", "TotalMedals", "QuestCompleted", "RewardClaimed", "ItemBuyStatus",
        "PrimaryWeapon", "SecondaryWeapon", "VantorPrimaryWeapon", "VantorSecondaryWeapon",
        "LastWeaponSelectInInventory", "GunRewardedVideoCount", "SoundOnOff", "MusicOnOff", "GraphicHighLow",
        "AutoFireOnOff", "AIMSensitivity", "GlobalSoundsVolume", "GlobalUISoundsVolume", "GlobalMusicVolume",
        "LastModeIndex", "LastStoryIndex", "LastMissionIndex", "InterstitialAdCount", "RewardedVideoAdCount",
        "PlayerName", "PlayerImage"};
    // This has to be an ASSERT: the loop runs to the size of StaticKey::all, and a longer table
    // would read past the end of expected.
    ASSERT_EQ(StaticKey::all.size(), std::size(expected));
    for (std::size_t i = 0; i < StaticKey::all.size(); ++i) EXPECT_EQ(StaticKey::all[i], expected[i]) << i;
    // The loop looks at the array, while these two lines read the named constants themselves.
    EXPECT_EQ(StaticKey::GamePlayTime, "GamePlayTime");
    EXPECT_EQ(StaticKey::VantorSecondaryWeapon, "VantorSecondaryWeapon");
}

TEST(StaticKeyTest, ComposedKeysJoinBaseAndPlainDecimals) {
    struct Case {
        // Filled by the call in the row while the table is built, so the composition has already
        // run before the loop starts.
        std::string key;
        const char* want;
    };
    // For the story keys, mode and story are added and the sum goes in front of the base: stars
    // for mode 1, story 1, level 4 give 1 + 1 = 2 and so "2StoryLevelStars4". Pairs with the same
    // sum share a key, as (0, 2) and (2, 0) do.
    const Case cases[] = {
        {StaticKey::storyLevelCompletedOf(0, 0), "0StoryLevelCompleted"},
        {StaticKey::storyLevelCompletedOf(0, 2), "2StoryLevelCompleted"},
        {StaticKey::storyLevelCompletedOf(2, 0), "2StoryLevelCompleted"},
        // The sum, not the digits side by side: mode 1 story 2 is group 3, not 12.
        {StaticKey::storyLevelCompletedOf(1, 2), "3StoryLevelCompleted"},
        {StaticKey::storyLevelCompletedOf(0, 12), "12StoryLevelCompleted"},
        {StaticKey::storyLevelStarsOf(0, 0, 0), "0StoryLevelStars0"},
        {StaticKey::storyLevelStarsOf(1, 1, 4), "2StoryLevelStars4"},
        {StaticKey::storyLevelStarsOf(2, 1, 10), "3StoryLevelStars10"},
        // A tampered LastModeIndex wraps like the wallet instead of overflowing.
        {StaticKey::storyLevelCompletedOf(2147483647, 1), "-2147483648StoryLevelCompleted"},
        {StaticKey::storyLevelStarsOf(-2147483647 - 1, -1, 0), "2147483647StoryLevelStars0"},
        {StaticKey::lastMissionIndexOf(0), "0LastMissionIndex"},
        {StaticKey::lastMissionIndexOf(12), "12LastMissionIndex"},
        {StaticKey::itemBuyStatusOf(0), "ItemBuyStatus0"},
        {StaticKey::itemBuyStatusOf(10), "ItemBuyStatus10"},
        {StaticKey::gunRewardedVideoCountOf(7), "GunRewardedVideoCount7"},
        {StaticKey::questCompletedOf(3), "QuestCompleted3"},
        {StaticKey::rewardClaimedOf(15), "RewardClaimed15"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.want);
}

} // namespace
} // namespace ridgeline::test
