#pragma once
// The quest list and the pending-claims badge as the menu's UpdateUI shows
// them. UpdateUI's operations are these, on its own fields:
//
//   void GameQuestScreenUI() { if (questContent && GameQuests::instance) refreshQuestRows(*questContent, *GameQuests::instance); }
//   rl::Routine UpdatingPendingReward() { return pendingRewardRefresh(menuClaimRewardText); }
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class GameQuests;

// For each quest q, on row q of `questContent` and its claim button "BG/<q>":
// a claimed quest's button is hidden, any other shows its progress text; a
// completed quest's button then becomes interactable and reads "Claim". The
// refresh never makes a button non-interactable: the template's starts so.
void refreshQuestRows(rl::GameObject& questContent, GameQuests& quests);

// Waits one second of game time, then sets the badge text to
// GameQuests::CalculatePendingReward (which also shows or hides the badge).
rl::Routine pendingRewardRefresh(rl::Ref<rl::ui::Text> badgeText);

} // namespace ridgeline
