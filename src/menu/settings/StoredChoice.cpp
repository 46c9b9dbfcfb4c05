/*
 * Ties one button to one stored integer. Buttons that share a key and differ in value form a group
 * without knowing each other: a press writes the store, and the others pick the change up in their
 * own refresh.
 */
#include "menu/settings/StoredChoice.h"

#include "menu/MenuSound.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(StoredChoice)

void StoredChoice::reflect(rl::TypeBuilder<StoredChoice>& t) {
    t.field("key", &StoredChoice::key)
        .field("value", &StoredChoice::value)
        .field("defaultValue", &StoredChoice::defaultValue)
        .field("chosenSprite", &StoredChoice::chosenSprite)
        .field("otherSprite", &StoredChoice::otherSprite)
        .op("Choose", &StoredChoice::Choose)
        .op("Refresh", &StoredChoice::Refresh);
}

// An empty key is never chosen, even where defaultValue equals value.
bool StoredChoice::isChosen() const { return !key.empty() && rl::prefs().getInt(key, defaultValue) == value; }

void StoredChoice::Choose() {
    if (key.empty()) return;
    menusound::playClick();
    rl::prefs().setInt(key, value);
    Refresh();
}

void StoredChoice::Refresh() {
    if (auto* image = gameObject().getComponent<rl::ui::Image>()) image->sprite = isChosen() ? chosenSprite : otherSprite;
}

} // namespace ridgeline
