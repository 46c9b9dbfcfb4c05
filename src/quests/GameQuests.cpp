/*
 * Turns stored statistics into quest rows, completion flags and cash claims. At start it makes one
 * row per quest, then asks UpdateUI to refresh them; that refresh calls back into
 * UpdateQuestCompletedStatus, where completion flags are written. A claim click is traced to its
 * quest by name, pays, sets the claimed flag and refreshes again. Catalog index, row position, row
 * name and button name have to agree for all of this to work.
 */
#include "quests/GameQuests.h"

#include <algorithm>

#include "menu/AdsLookup.h"
#include "menu/UpdateUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"
#include "quests/QuestProgress.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GameQuests)

using Quests::questType;
using Quests::QuestsInformation;

namespace {

std::string decimal(int n) { return std::to_string(n); }

// Time counts as known although it measures nothing, so only values outside the enumeration lead
// to the log line in UpdateQuestCompletedStatus.
bool isKnownType(questType type) {
    switch (type) {
    case questType::Kill:
    case questType::HeadShot:
    case questType::Level:
    case questType::Time: return true;
    }
    return false;
}

} // namespace

void GameQuests::onCreate() {
    if (!instance) instance = this;
}

void GameQuests::onStart() {
    // Built and refreshed at every start of the menu scene, so completion is
    // evaluated against the statistics the last level stored.
    CreatGameQuests();
    // Comes after the rows are built, because the refresh looks each one up by position.
    refreshRows();
}

QuestsInformation GameQuests::getSelectedLevelInformation(int _questsNo) const {
    const QuestsInformation* quest = questAt(_questsNo);
    return quest ? *quest : QuestsInformation{};
}

// The pointer refers into allQuestsInformation and goes stale if that vector reallocates. The
// range is checked before the cast, which would turn -1 into a huge index.
const QuestsInformation* GameQuests::questAt(int position) const {
    if (position < 0 || position >= questCount()) return nullptr;
    return &allQuestsInformation[static_cast<std::size_t>(position)];
}

bool GameQuests::isCompleted(int position) { return readFlag(StaticKey::questCompletedOf(position)); }

bool GameQuests::isClaimed(int position) { return readFlag(StaticKey::rewardClaimedOf(position)); }

void GameQuests::CreatGameQuests() {
    const UpdateUI* screen = UpdateUI::instance.get();
    rl::GameObject* content = screen ? screen->questContent.get() : nullptr;
    rl::GameObject* rowTemplate = screen ? screen->questRef.get() : nullptr;
    if (!content || !rowTemplate) return;
    for (int q = 0; q < questCount(); ++q) {
        const QuestsInformation& quest = allQuestsInformation[static_cast<std::size_t>(q)];
        rl::GameObject& row = rl::world().instantiate(*rowTemplate, content);
        // QuestCompleted compares the pressed button's name with this one, so both carry the same
        // index.
        row.setName(decimal(q));
        // The template may wait hidden in the scene; its copies are shown.
        row.setActive(true);
        if (rl::GameObject* claim = row.findPath("BG/ClaimBtn")) {
            // Renamed only after the lookup by template name; from here on refreshQuestRows finds
            // the button as "BG/0", "BG/1" and so on.
            claim->setName(decimal(q));
            if (auto* button = claim->getComponent<rl::ui::Button>()) button->addListener([this] { QuestCompleted(); }, this);
        }
        if (rl::GameObject* text = row.findPath("BG/QuestDescription")) {
            if (auto* label = text->getComponent<rl::ui::Text>()) label->text = quest.questsDescription;
        }
        if (rl::GameObject* text = row.findChild("MedalReward")) {
            if (auto* label = text->getComponent<rl::ui::Text>()) label->text = decimal(quest.reward);
        }
    }
}

std::string GameQuests::UpdateQuestCompletedStatus(int questIndex, questType q) {
    const QuestsInformation* quest = questAt(questIndex);
    // Only logs: an unknown type still gets a text, 0.00 %, because nothing is measured for it.
    if (!isKnownType(q)) rl::logLine("Sometinge went wrong . . !");
    const std::optional<int> measured = measuredAmount(q);
    float percent = 0.0f;
    if (measured && quest) {
        // Float arithmetic, uncapped: 250 of 100 kills reads 250.00 %.
        percent = static_cast<float>(*measured) / static_cast<float>(quest->target) * 100.0f;
        // The flag is set here and not cleared when the percentage is lower, so a completed quest
        // stays completed. With a target of 200, 50 kills read 25.00 % and write nothing.
        if (percent >= 100.0f) writeFlag(StaticKey::questCompletedOf(questIndex), true);
    }
    return rl::fmt::fixed2(percent) + " %";
}

void GameQuests::QuestCompleted() {
    // The listener passes no index, so the selected object tells which button was pressed.
    rl::GameObject* pressed = rl::world().selectedObject();
    if (!pressed) return;
    pressed->setActive(false);
    const std::string name = pressed->name();

    const UpdateUI* screen = UpdateUI::instance.get();
    rl::GameObject* content = screen ? screen->questContent.get() : nullptr;
    int position = -1;
    if (content) {
        // Bounded by both counts, so neither surplus children nor quests without a row are looked
        // at.
        const std::size_t rows = std::min(content->childCount(), static_cast<std::size_t>(questCount()));
        for (std::size_t i = 0; i < rows && position < 0; ++i) {
            if (content->child(i)->name() == name) position = static_cast<int>(i);
        }
    }
    // Pays only a completed quest, and only once, whatever calls this.
    if (position < 0 || !isCompleted(position) || isClaimed(position)) return;
    // Credits the cash and refreshes the rows while the quest still reads as unclaimed.
    RewardUser(position);
    // With rows in catalog order the name is the position in decimal, so this is the key isClaimed
    // reads, such as "RewardClaimed2".
    writeFlag(std::string(StaticKey::RewardClaimed) + name, true);
    // The refresh inside RewardUser ran before the claim flag existed; this one sees the quest as
    // claimed.
    refreshRows();
    ads::showInterstitialAd();
}

// Completion and claim state are checked in QuestCompleted, not here. An index outside the catalog
// pays nothing.
void GameQuests::RewardUser(int questIndex) {
    const QuestsInformation* quest = questAt(questIndex);
    if (!quest) return;
    // One credit per claim, into the balance the row shows the reward in.
    addToStoredInt(StaticKey::Cash, quest->reward);
    refreshRows();
}

// Counts stored flags without measuring again, so a quest that has reached its target counts only
// after a row refresh has marked it. Three completed and one claimed give "2" and show the badge.
std::string GameQuests::CalculatePendingReward() {
    int completed = 0;
    int claimed = 0;
    for (int q = 0; q < questCount(); ++q) {
        if (isCompleted(q)) ++completed;
        if (isClaimed(q)) ++claimed;
    }
    const int pending = completed - claimed;
    const UpdateUI* screen = UpdateUI::instance.get();
    if (rl::GameObject* badge = screen ? screen->menuClaimReward.get() : nullptr) badge->setActive(pending != 0);
    return decimal(pending);
}

void GameQuests::refreshRows() const {
    if (UpdateUI* screen = UpdateUI::instance.get()) screen->GameQuestScreenUI();
}

} // namespace ridgeline
