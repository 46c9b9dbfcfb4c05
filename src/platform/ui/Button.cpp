#include "platform/ui/Button.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(Button)

void Button::reflect(TypeBuilder<Button>& t) {
    reflectSelectable(t);
    t.field("onClick", &Button::onClick);
}

void Button::invokeClick() {
    // Listeners may destroy or deactivate this button; the code list is held by value inside invoke.
    const Ref<Button> self(this);
    invokeListeners(onClick);
    if (Button* b = self.get()) b->clickListeners_.invoke();
}

} // namespace rl::ui
