/*
 * Builds the list buttons and reads a pressed one back. addChoiceButton writes the catalog
 * position into the copy's name, and selectedIndex parses the name of the selected object, so the
 * two must agree on plain decimal. Image, button, caption and lock mark are each filled in if the
 * template has them.
 */
#include "menu/ChoiceButtons.h"

#include <charconv>

#include "menu/MenuSound.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline {

rl::GameObject& addChoiceButton(const rl::GameObject& templateObject, rl::GameObject& container, int index,
                                const ChoiceButton& choice, std::function<void()> onClick, const rl::Component& owner) {
    rl::GameObject& copy = rl::world().instantiate(templateObject, &container);
    // Renaming the copy later would break the way back from a click to its position.
    copy.setName(std::to_string(index));
    if (auto* image = copy.getComponent<rl::ui::Image>()) image->sprite = choice.sprite;
    if (auto* button = copy.getComponent<rl::ui::Button>()) {
        button->addListener(std::move(onClick), &owner);
        button->interactable = !choice.locked;
    }
    if (rl::GameObject* text = copy.findChild("Text")) {
        if (auto* label = text->getComponent<rl::ui::Text>()) label->text = choice.caption;
    }
    if (rl::GameObject* lock = copy.findChild("Lock")) lock->setActive(choice.locked);
    return copy;
}

std::optional<int> selectedIndex() {
    const rl::GameObject* selected = rl::world().selectedObject();
    if (!selected) return std::nullopt;
    const std::string& name = selected->name();
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name has to be a number: "12" gives 12, while "12a" or an empty name gives
    // nothing.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

void playChoiceClick() { menusound::playClick(); }

} // namespace ridgeline
