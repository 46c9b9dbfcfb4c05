// Claiming a completed quest, the pending-claims badge and the shipped quests.
#include <set>

#include "QuestFixture.h"
#include "platform/ui/UiAutomation.h"

namespace ridgeline::test {
namespace {

// The tests below store 25 kills, which is 250 % of the first target, 125 % of the second and
// about 28 % of the third. Quests 0 and 1 are therefore complete and quest 2 is not.
constexpr const char* kTwoKillQuests = R"([
  { "questsDescription": "Kill 10", "target": 10, "questType": "Kill", "reward": 150 },
  { "questsDescription": "Kill 20", "target": 20, "questType": "Kill", "reward": 400 },
  { "questsDescription": "Kill 90", "target": 90, "questType": "Kill", "reward": 999 } ])";

TEST_F(QuestTest, AClaimPaysTheRewardOnceIntoCashAndHidesItsButton) {
    quests(kTwoKillQuests);
    store->setInt(StaticKey::Cash, 50);
    store->setInt(StaticKey::Medal, 5);
    // Must be stored before openMenu(), because completion is evaluated when the rows are
    // refreshed, and the first refresh happens in there.
    store->setInt(StaticKey::TotalEnemyKillShot, 25);
    openMenu();
    ASSERT_TRUE(claimable(1));

    // uiClick returns an empty string when the click went through, otherwise a text saying why
    // not.
    ASSERT_EQ(rl::uiClick(claimButton(1)), "");
    EXPECT_EQ(stored(StaticKey::Cash), 50 + 400) << "the reward once, where the row shows it";
    // The reward goes to Cash although the row's label object is called MedalReward.
    EXPECT_EQ(stored(StaticKey::Medal), 5);
    EXPECT_TRUE(GameQuests::isClaimed(1));
    EXPECT_FALSE(GameQuests::isClaimed(0));
    EXPECT_FALSE(claimButton(1).activeSelf());
    // One successful claim shows one interstitial. The repeated call below must leave this count
    // alone too.
    EXPECT_EQ(ads().interstitials, 1);

    // Calling the claim again for the same button pays nothing more.
    gameQuests().QuestCompleted();
    EXPECT_EQ(stored(StaticKey::Cash), 450);
    EXPECT_EQ(ads().interstitials, 1);
    // The claimed quest keeps its row; only its button is gone.
    EXPECT_EQ(row(1).findPath("BG/QuestDescription")->getComponent<rl::ui::Text>()->text, "Kill 20");
    EXPECT_EQ(row(1).findChild("MedalReward")->getComponent<rl::ui::Text>()->text, "400");
}

TEST_F(QuestTest, AQuestNotCompleteCannotBeClaimed) {
    quests(kTwoKillQuests);
    store->setInt(StaticKey::Cash, 50);
    store->setInt(StaticKey::TotalEnemyKillShot, 25);
    openMenu();
    // A refused click gives a non-empty text.
    EXPECT_NE(rl::uiClick(claimButton(2)), "") << "its button is not interactable";
    // Even a direct call with that button selected pays nothing.
    world.setSelectedObject(&claimButton(2));
    // QuestCompleted takes no argument and works from the selected object, so selecting the button
    // by hand gets past the button's own interactable check. The method has to refuse the
    // incomplete quest itself.
    gameQuests().QuestCompleted();
    EXPECT_EQ(stored(StaticKey::Cash), 50);
    EXPECT_FALSE(GameQuests::isClaimed(2));
}

TEST_F(QuestTest, TheBadgeCountsCompletedQuestsNotYetClaimed) {
    quests(kTwoKillQuests);
    store->setInt(StaticKey::TotalEnemyKillShot, 25);
    openMenu();
    rl::GameObject& badge = at("/Canvas/Badge");
    ASSERT_EQ(rl::uiClick(claimButton(0)), "");
    // Two quests are complete and one is claimed, which leaves one. The count comes back as text,
    // ready for the badge.
    EXPECT_EQ(gameQuests().CalculatePendingReward(), "1");
    EXPECT_TRUE(badge.activeSelf());

    ASSERT_EQ(rl::uiClick(claimButton(1)), "");
    // The badge's delayed refresh (UpdatingPendingReward) sets it a second later.
    screen().startRoutine("UpdatingPendingReward");
    rl::ui::Text& count = *at("/Canvas/Badge/Count").getComponent<rl::ui::Text>();
    // A marker the routine would overwrite, which makes the moment of the refresh visible.
    count.text = "stale";
    // 50 frames of 1/60 s are about 0.83 s. The 15 further frames below bring it to about 1.08 s,
    // leaving a margin on both sides of the second.
    for (int i = 0; i < 50; ++i) world.frame(1.0f / 60.0f);
    EXPECT_EQ(count.text, "stale") << "not before the second has passed";
    for (int i = 0; i < 15; ++i) world.frame(1.0f / 60.0f);
    EXPECT_EQ(count.text, "0");
    // With nothing left to claim the badge is hidden as well as set to "0".
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(QuestTest, ClaimsOutliveTheSceneAndTheButtonStaysHidden) {
    quests(kTwoKillQuests);
    store->setInt(StaticKey::TotalEnemyKillShot, 25);
    openMenu();
    ASSERT_EQ(rl::uiClick(claimButton(0)), "");
    const int cash = stored(StaticKey::Cash);
    // Loads the menu a second time with the same store, so the hidden button must follow from what
    // was saved.
    openMenu();
    EXPECT_FALSE(claimButton(0).activeSelf());
    EXPECT_TRUE(claimButton(1).activeSelf());
    EXPECT_EQ(row(0).findPath("BG/QuestDescription")->getComponent<rl::ui::Text>()->text, "Kill 10");
    EXPECT_EQ(gameQuests().CalculatePendingReward(), "1");
    EXPECT_EQ(stored(StaticKey::Cash), cash) << "reopening pays nothing";
}

TEST_F(QuestTest, TheShippedQuestsCoverEveryStatisticAndGrowInTargetAndReward) {
    openMenu("catalogs/quests.json");
    const auto& all = gameQuests().allQuestsInformation;
    ASSERT_GE(all.size(), 10u);
    std::set<std::string> descriptions;
    int timeQuests = 0;
    // Time is left out here and counted separately below.
    for (const auto type : {Quests::questType::Kill, Quests::questType::HeadShot, Quests::questType::Level}) {
        // Starting from zero for each type means that its first quest needs a positive target and
        // reward too. Equal values in a row fail, since the comparison is strict.
        int count = 0, lastTarget = 0, lastReward = 0;
        for (const auto& q : all) {
            if (q.questType != type) continue;
            ++count;
            EXPECT_GT(q.target, lastTarget) << q.questsDescription << ": a later quest of a kind asks more";
            EXPECT_GT(q.reward, lastReward) << q.questsDescription << ": and pays more";
            lastTarget = q.target;
            lastReward = q.reward;
        }
        EXPECT_GE(count, 2) << static_cast<int>(type);
    }
    for (const auto& q : all) {
        EXPECT_GT(q.target, 0);
        EXPECT_GT(q.reward, 0);
        // The set drops duplicates, so equal sizes below mean that no two quests share a
        // description.
        descriptions.insert(q.questsDescription);
        timeQuests += q.questType == Quests::questType::Time ? 1 : 0;
    }
    EXPECT_EQ(descriptions.size(), all.size());
    EXPECT_EQ(timeQuests, 1);
}

TEST_F(QuestTest, TheRowTemplateHasTheNamesTheCodeFinds) {
    // An empty catalog builds no rows, so whatever the container holds at the end would have come
    // from the panel file itself.
    quests("[]");
    openMenu();
    rl::GameObject& rowTemplate = at("/Canvas/MedalScreen/Templates/QuestRow");
    EXPECT_FALSE(rowTemplate.activeInHierarchy());
    // The template's button is called ClaimBtn. In a built row the button bears the quest's
    // position instead, which is the name claimButton() looks up.
    rl::GameObject* button = rowTemplate.findPath("BG/ClaimBtn");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getComponent<rl::ui::Button>(), nullptr);
    // A new row starts out unclaimable until a refresh finds its quest complete.
    EXPECT_FALSE(button->getComponent<rl::ui::Button>()->interactable);
    EXPECT_NE(button->findChild("ClaimBtnText"), nullptr);
    EXPECT_NE(rowTemplate.findPath("BG/QuestDescription"), nullptr);
    EXPECT_NE(rowTemplate.findChild("MedalReward"), nullptr) << "directly under the row";
    EXPECT_EQ(at(kRows).childCount(), 0u) << "the container holds rows only";
}

} // namespace
} // namespace ridgeline::test
