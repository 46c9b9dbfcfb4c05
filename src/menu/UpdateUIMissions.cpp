// The mission panel: rebuilt from the store each time it is entered.
#include "menu/GameStoryAndMission.h"
#include "menu/UpdateUI.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"

namespace ridgeline {

namespace {

// Accepts null so that a template may lack the lock icon or the stars without a check at each
// call.
void setActive(rl::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

rl::ui::Text* textOf(rl::GameObject* object) { return object ? object->getComponent<rl::ui::Text>() : nullptr; }

// Removes the old buttons. Destruction waits for the end of the frame, so they
// are hidden at once: the list never shows both generations.
void clearChildren(rl::GameObject& container) {
    // Walks from the last child to the first. The test comes before the decrement, so the unsigned
    // index stays valid inside the loop and an empty container gets no pass.
    for (std::size_t i = container.childCount(); i-- > 0;) {
        rl::GameObject* child = container.child(i);
        child->setActive(false);
        rl::world().destroy(*child);
    }
}

} // namespace

// All three references are checked before anything is cleared, so a missing one leaves the present
// list standing.
void UpdateUI::GameMissionScreenUI() {
    const GameData* data = GameData::instance.get();
    rl::GameObject* content = missionContent.get();
    rl::GameObject* templateObject = missionRef.get();
    if (!data || !content || !templateObject) return;
    const rl::SettingsStore& store = rl::prefs();
    const int mode = store.getInt(StaticKey::LastModeIndex, 0);
    const int story = store.getInt(StaticKey::LastStoryIndex, 0);
    clearChildren(*content);
    // Checked after the clearing: a stored story outside the catalog gives an empty list, not the
    // previous story's buttons.
    if (story < 0 || story >= static_cast<int>(data->allStoryInformation.size())) return;
    const auto& missions = data->allStoryInformation[static_cast<std::size_t>(story)].allMissionInformation;
    // With 2 stored, missions 0, 1 and 2 are unlocked and 3 is locked. An absent key reads as 0,
    // which opens mission 0 alone.
    const int completed = store.getInt(StaticKey::storyLevelCompletedOf(mode, story), 0);

    for (std::size_t m = 0; m < missions.size(); ++m) {
        const int i = static_cast<int>(m);
        const std::string name = std::to_string(i);
        rl::GameObject& copy = rl::world().instantiate(*templateObject, content);
        copy.setName(name);
        rl::GameObject* button = copy.findChild("Mission");
        // The copy stays in the list under its number, but nothing on it is filled in.
        if (!button) continue;
        // Renamed after the lookup, since the button no longer answers to "Mission" from here on.
        button->setName(name);
        auto* control = button->getComponent<rl::ui::Button>();
        if (control && GameStoryAndMission::instance) {
            GameStoryAndMission* chooser = GameStoryAndMission::instance.get();
            // The call carries no mission index: each button runs the same operation on the same
            // chooser.
            control->addListener([chooser] { chooser->LevelButtonClicked(); }, chooser);
        }
        rl::GameObject* stars = button->findChild("Stars");
        const bool unlocked = i <= completed; // "i < completed + 1", without its overflow
        if (rl::ui::Text* title = textOf(button->findChild("LevelTitle"))) {
            title->text = unlocked ? missions[m].missionTitle : std::string();
        }
        setActive(button->findChild("LockIcon"), !unlocked);
        if (control) control->interactable = unlocked;
        setActive(stars, unlocked);
        // A locked mission's stars were hidden just above, so their colours need no work.
        if (!unlocked || !stars) continue;
        // At most as many stars as the template has images.
        const int earned = store.getInt(StaticKey::storyLevelStarsOf(mode, story, i), 0);
        // With 3 earned and 2 children, children 0 and 1 are tinted. Stars not earned keep the
        // template's colour, and a count of zero or less tints none.
        for (int j = 0; j < earned && j < static_cast<int>(stars->childCount()); ++j) {
            if (auto* star = stars->child(static_cast<std::size_t>(j))->getComponent<rl::ui::Image>()) star->color = starColor;
        }
    }
}

} // namespace ridgeline
