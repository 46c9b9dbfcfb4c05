#pragma once
// Activation of optional scene references: the level switches screens and
// buttons that content may leave unset, and an unset one is simply skipped.
#include "platform/engine/GameObject.h"

namespace ridgeline {

inline void setActive(rl::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

inline void setActive(const rl::Ref<rl::GameObject>& object, bool active) { setActive(object.get(), active); }

} // namespace ridgeline
