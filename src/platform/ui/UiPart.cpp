/*
 * Gathers an object's UI components into one set of slots, passing over those disabled or awaiting
 * destruction.
 */
#include "platform/ui/UiPart.h"

namespace rl::ui {

UiParts collectParts(const GameObject& object) {
    UiParts parts;
    for (const auto& c : object.components()) {
        if (!c->enabled() || c->destroyPending()) continue;
        if (auto* part = dynamic_cast<UiPart*>(c.get())) part->attach(parts);
    }
    return parts;
}

} // namespace rl::ui
