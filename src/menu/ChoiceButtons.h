#pragma once
// What the mode, story and mission lists share: copies of a template placed
// under a container, each bearing its catalog position in decimal as its
// name, and the click handlers' way back from the pressed button to that
// position.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"

namespace ridgeline {

struct ChoiceButton {
    std::string caption;
    std::string sprite;
    bool locked = false;
};

// A copy of `templateObject` named decimal(index) under `container`, keeping
// its local layout; its image shows the sprite, its "Text" child the caption,
// its button calls `onClick` unless locked, and its "Lock" child shows the lock.
// `owner` ends the listener with its component.
rl::GameObject& addChoiceButton(const rl::GameObject& templateObject, rl::GameObject& container, int index,
                                const ChoiceButton& choice, std::function<void()> onClick, const rl::Component& owner);

// The catalog position named by the selected UI element, when it names one.
std::optional<int> selectedIndex();

// Plays the interface click.
void playChoiceClick();

} // namespace ridgeline
