#pragma once
// Lifetime quests over the statistics the level scene stores: progress,
// completion, claims and the count of completed quests not yet claimed.
// Completion and claim flags are permanent entries of the settings store.
//
// Scene singleton of the menu: the first one created registers itself, and it
// ends with its scene. The rows are copies of the menu's UpdateUI.questRef
// under UpdateUI.questContent, refreshed by UpdateUI.GameQuestScreenUI through
// UpdateQuestCompletedStatus; the menu reaches this component by its
// registered name and does not link it.
//
// A claim pays the quest's reward once, into the cash balance: the row shows
// the reward with the cash icon.
#include <string>
#include <vector>

#include "platform/reflect/ComponentType.h"
#include "quests/QuestsInformation.h"

namespace ridgeline {

class GameQuests : public rl::Component {
    RL_COMPONENT(GameQuests)
public:
    static inline rl::Ref<GameQuests> instance;

    std::vector<Quests::QuestsInformation> allQuestsInformation;

    // The record at that position (an empty record outside the catalog).
    Quests::QuestsInformation getSelectedLevelInformation(int _questsNo) const;
    const Quests::QuestsInformation* questAt(int position) const;
    int questCount() const { return static_cast<int>(allQuestsInformation.size()); }

    // First frame: one row per quest, then the rows' refresh.
    void CreatGameQuests();
    // The progress text "NN.NN %" of quest `questIndex` measured as `q`; marks
    // the quest complete the first time it reaches 100 %.
    std::string UpdateQuestCompletedStatus(int questIndex, Quests::questType q);
    // Click on a claim button: claims the quest whose row bears the button's name.
    void QuestCompleted();
    // Pays the quest's reward once, then refreshes the rows.
    void RewardUser(int questIndex);
    // Completed quests minus claimed ones, as decimal text; shows the menu's
    // badge (UpdateUI.menuClaimReward) exactly when it is not 0.
    std::string CalculatePendingReward();

    static bool isCompleted(int position);
    static bool isClaimed(int position);

    static void reflect(rl::TypeBuilder<GameQuests>& t) {
        t.field("allQuestsInformation", &GameQuests::allQuestsInformation)
            .op("getSelectedLevelInformation", &GameQuests::getSelectedLevelInformation)
            .op("CreatGameQuests", &GameQuests::CreatGameQuests)
            .op("UpdateQuestCompletedStatus", &GameQuests::UpdateQuestCompletedStatus)
            .op("QuestCompleted", &GameQuests::QuestCompleted)
            .op("RewardUser", &GameQuests::RewardUser)
            .op("CalculatePendingReward", &GameQuests::CalculatePendingReward);
    }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void refreshRows() const;
};

} // namespace ridgeline
