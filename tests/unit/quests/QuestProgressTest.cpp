// Progress over the lifetime statistics, completion, and what the rows show.
#include "QuestFixture.h"

namespace ridgeline::test {
namespace {

using Quests::questType;

TEST_F(QuestTest, ProgressIsThePercentageOfTheTargetAndCompletesAtAHundred) {
    // One quest of each kind the table needs, with targets that make the percentages easy to
    // check: 3 of 8 headshots are 37.50 %.
    quests(R"([ { "questsDescription": "Kill 100", "target": 100, "questType": "Kill", "reward": 10 },
                { "questsDescription": "Heads 8", "target": 8, "questType": "HeadShot", "reward": 10 },
                { "questsDescription": "Play", "target": 60, "questType": "Time", "reward": 10 } ])");
    openMenu();
    struct Case {
        int quest;
        questType type;
        int kills;
        int headShots;
        const char* text;
        bool complete;
    };
    const Case cases[] = {
        {0, questType::Kill, 0, 0, "0.00 %", false},
        {0, questType::Kill, 99, 0, "99.00 %", false},
        {0, questType::Kill, 250, 0, "250.00 %", true}, // not capped
        {1, questType::HeadShot, 500, 3, "37.50 %", false},
        {1, questType::HeadShot, 0, 8, "100.00 %", true},
        {2, questType::Time, 9999, 9999, "0.00 %", false}, // measures nothing
    };
    for (const Case& c : cases) {
        // Completion is stored and outlasts a lower statistic, so a case must not inherit it from
        // the one before.
        store->deleteAll();
        store->setInt(StaticKey::TotalEnemyKillShot, c.kills);
        store->setInt(StaticKey::TotalEnemyKillHeadShot, c.headShots);
        // This call comes first because it does two things: it returns the text and also records
        // the completion that the next line reads.
        EXPECT_EQ(gameQuests().UpdateQuestCompletedStatus(c.quest, c.type), c.text) << c.quest << " " << c.kills;
        EXPECT_EQ(GameQuests::isCompleted(c.quest), c.complete) << c.quest << " " << c.kills;
    }
}

TEST_F(QuestTest, AQuestCompletesWhenARefreshFindsItAtAHundredAndStaysComplete) {
    quests(R"([ { "questsDescription": "Kill 100", "target": 100, "questType": "Kill", "reward": 10 } ])");
    // One short of the target, so a single further kill decides the quest.
    store->setInt(StaticKey::TotalEnemyKillShot, 99);
    openMenu();
    EXPECT_EQ(claimText(0), "99.00 %");
    EXPECT_FALSE(claimable(0)) << "the template's button starts non-interactable";

    store->setInt(StaticKey::TotalEnemyKillShot, 100);
    EXPECT_FALSE(GameQuests::isCompleted(0)) << "evaluated only when the rows are refreshed";
    // The refresh evaluates the new total, stores the completion, and changes the label from the
    // percentage to "Claim".
    refresh();
    EXPECT_EQ(claimText(0), "Claim");
    EXPECT_TRUE(claimable(0));

    // Completion is permanent, whatever the statistic reads later.
    store->setInt(StaticKey::TotalEnemyKillShot, 0);
    // If the label were worked out afresh from the statistic, this refresh would show 0.00 %
    // again.
    refresh();
    EXPECT_EQ(claimText(0), "Claim");
    EXPECT_TRUE(claimable(0));
}

TEST_F(QuestTest, ALevelQuestCountsEveryModeAndStoryPairOfTheCatalog) {
    quests(R"([ { "questsDescription": "Win", "target": 10000, "questType": "Level", "reward": 10 } ])");
    openMenu();
    // 3 modes x 2 stories: group prefixes 0, 1, 1, 2, 2 and 3; 4 is no pair's.
    const int won[] = {1, 10, 100, 1000, 5};
    // Passing the group as mode and 0 as story gives the plain prefix. The powers of ten make each
    // group's weight readable as a digit: 1 + 20 + 200 + 1000 = 1221 of 10000 is 12.21 %. Counting
    // group 4 by mistake would add 5 and give 12.26 %.
    for (int group = 0; group < 5; ++group) store->setInt(StaticKey::storyLevelCompletedOf(group, 0), won[group]);
    EXPECT_EQ(gameQuests().UpdateQuestCompletedStatus(0, questType::Level), "12.21 %") << "1 + 2*10 + 2*100 + 1000";
}

// Content cannot name such a type any more (the loader refuses it); a value
// that reaches the record anyway still shows no progress.
TEST_F(QuestTest, AnUnknownQuestTypeLogsAndShowsNoProgress) {
    quests(R"([ { "questsDescription": "Odd", "target": 1, "questType": "Kill", "reward": 10 } ])");
    // As a Kill quest with target 1 this would be complete, so 0.00 % below can come only from the
    // unknown type.
    store->setInt(StaticKey::TotalEnemyKillShot, 50);
    // The message is counted at the end, so older log lines have to go first.
    rl::DebugLog::instance().clear();
    openMenu("catalogs/test_quests.json", [this] {
        // The hook runs after the load and before the first frame, so the loader sees a valid type
        // and the first refresh already meets the value 9.
        gameQuests().allQuestsInformation[0].questType = static_cast<Quests::questType>(9);
    });
    EXPECT_EQ(claimText(0), "0.00 %");
    EXPECT_FALSE(GameQuests::isCompleted(0));
    // One quest refreshed in one frame logs one line.
    EXPECT_EQ(rl::DebugLog::instance().countContaining("Sometinge went wrong . . !"), 1u);
}

TEST_F(QuestTest, RowsShowTheDescriptionAndTheRewardAndBearTheirPosition) {
    quests(R"([ { "questsDescription": "First", "target": 1, "questType": "Kill", "reward": 150 },
                { "questsDescription": "Second", "target": 1, "questType": "HeadShot", "reward": 900 } ])");
    openMenu();
    // The loop and the checks after it expect both rows.
    ASSERT_EQ(at(kRows).childCount(), 2u);
    for (int q = 0; q < 2; ++q) {
        // row() and claimButton() look objects up by these names, so the other quest tests depend
        // on this naming too.
        EXPECT_EQ(row(q).name(), std::to_string(q));
        EXPECT_TRUE(row(q).activeInHierarchy());
        EXPECT_EQ(claimButton(q).name(), std::to_string(q));
    }
    // The second row must show the second record, which ties a row's position to the catalog
    // order.
    EXPECT_EQ(row(1).findPath("BG/QuestDescription")->getComponent<rl::ui::Text>()->text, "Second");
    EXPECT_EQ(row(1).findChild("MedalReward")->getComponent<rl::ui::Text>()->text, "900");
}

} // namespace
} // namespace ridgeline::test
