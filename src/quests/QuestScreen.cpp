/*
 * Redraws the claim buttons and, after a delay, the pending badge. refreshQuestRows relies on the
 * row order and button names that CreatGameQuests sets up. Drawing also has a stored effect:
 * asking for an unclaimed quest's progress text can mark it complete.
 */
#include "quests/QuestScreen.h"

#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "quests/GameQuests.h"

namespace ridgeline {

namespace {

void setLabel(rl::GameObject& button, const std::string& text) {
    if (rl::GameObject* label = button.findChild("ClaimBtnText")) {
        if (auto* t = label->getComponent<rl::ui::Text>()) t->text = text;
    }
}

} // namespace

void refreshQuestRows(rl::GameObject& questContent, GameQuests& quests) {
    for (int q = 0; q < quests.questCount(); ++q) {
        rl::GameObject* row = questContent.child(static_cast<std::size_t>(q));
        rl::GameObject* button = row ? row->findPath("BG/" + std::to_string(q)) : nullptr;
        // A missing row or button skips that quest alone; the others are still drawn.
        if (!button) continue;
        if (GameQuests::isClaimed(q)) {
            button->setActive(false);
        } else {
            setLabel(*button, quests.UpdateQuestCompletedStatus(q, quests.allQuestsInformation[static_cast<std::size_t>(q)].questType));
        }
        // Read after the progress: a quest that crosses 100 % now reads "Claim" now.
        if (GameQuests::isCompleted(q)) {
            // Claimed quests come through here too, but their button was hidden above.
            if (auto* control = button->getComponent<rl::ui::Button>()) control->interactable = true;
            setLabel(*button, "Claim");
        }
    }
}

rl::Routine pendingRewardRefresh(rl::Ref<rl::ui::Text> badgeText) {
    co_await rl::waitSeconds(1.0f);
    // Both references are tested after the wait, since the scene may have ended during that
    // second.
    if (badgeText && GameQuests::instance) badgeText->text = GameQuests::instance->CalculatePendingReward();
}

} // namespace ridgeline
