// The objectives' rules: why a mission was lost, the head-shot allowance,
// how Zombie-mode waves are cut and released, and the goal placeholders.
#include <gtest/gtest.h>

#include "levelplay/objectives/ObjectiveRules.h"

namespace ridgeline::rules {
namespace {

TEST(ObjectiveRulesTest, LossReasonPrefersTheObjectiveThenDeathThenTheClock) {
    struct Case {
        LossReason objective;
        bool dead;
        float levelTime;
        LossReason want;
    } cases[] = {
        {LossReason::None, false, 12.0f, LossReason::None},
        {LossReason::None, false, 0.0f, LossReason::TimeUp},
        {LossReason::None, false, -0.01f, LossReason::TimeUp},
        {LossReason::None, true, 12.0f, LossReason::PlayerKilled},
        {LossReason::None, true, 0.0f, LossReason::PlayerKilled},
        {LossReason::BomberReached, true, 0.0f, LossReason::BomberReached},
        {LossReason::TargetEscaped, false, 40.0f, LossReason::TargetEscaped},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lossReason(c.objective, c.dead, c.levelTime), c.want) << c.dead << " " << c.levelTime;
    }
}

TEST(ObjectiveRulesTest, BodyShotFailsOnlyPastTheAllowance) {
    EXPECT_FALSE(bodyShotFails(0, 0));
    EXPECT_TRUE(bodyShotFails(1, 0));
    EXPECT_FALSE(bodyShotFails(1, 1));
    EXPECT_TRUE(bodyShotFails(2, 1));
    EXPECT_TRUE(bodyShotFails(1, -3)); // a negative allowance is none
}

TEST(ObjectiveRulesTest, WavesSplitTheSpawnInOrderAndTheLastTakesWhatIsOver) {
    EXPECT_EQ(zombiesInWaves(3, 4), 12);
    EXPECT_EQ(zombiesInWaves(0, 4), 0);
    EXPECT_EQ(zombiesInWaves(3, 0), 0);
    EXPECT_EQ(waveOfEach(6, 2, 3), (std::vector<int>{0, 0, 0, 1, 1, 1}));
    // More spawned than the waves hold (the level had more markers): the last wave grows.
    EXPECT_EQ(waveOfEach(7, 2, 3), (std::vector<int>{0, 0, 0, 1, 1, 1, 1}));
    // Fewer: the later waves are short or empty.
    EXPECT_EQ(waveOfEach(4, 3, 3), (std::vector<int>{0, 0, 0, 1}));
    // No waves: everyone comes at once.
    EXPECT_EQ(waveOfEach(3, 0, 0), (std::vector<int>{0, 0, 0}));
}

TEST(ObjectiveRulesTest, NextWaveComesWhenTheOnesOutAreDownOrAfterTheInterval) {
    EXPECT_TRUE(nextWaveDue(1, 1, 0.0f, 40.0f));
    EXPECT_FALSE(nextWaveDue(2, 1, 39.9f, 40.0f));
    EXPECT_TRUE(nextWaveDue(2, 1, 40.0f, 40.0f));
    EXPECT_FALSE(nextWaveDue(2, 1, 1000.0f, 0.0f)); // 0: never by time
}

TEST(ObjectiveRulesTest, PlaceholdersAreReplacedEverywhereAndUnknownOnesStay) {
    EXPECT_EQ(fillPlaceholders("Wave {wave} of {waves}", {{"wave", "2"}, {"waves", "4"}}), "Wave 2 of 4");
    EXPECT_EQ(fillPlaceholders("{n} and {n}", {{"n", "{n}1"}}), "{n}1 and {n}1");
    EXPECT_EQ(fillPlaceholders("{metres} m", {}), "{metres} m");
}

} // namespace
} // namespace ridgeline::rules
