#pragma once
// A pressable control. A click (press and release on the button) makes it
// the world's selected object, then runs `onClick` (content listeners), then
// the code listeners.
#include <functional>
#include <vector>

#include "platform/reflect/Listener.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiCallbacks.h"

namespace rl::ui {

class Button final : public Selectable {
    RL_COMPONENT(Button)
public:
    std::vector<Listener> onClick;

    // `owner`: the listener is dropped once that component is destroyed.
    int addListener(std::function<void()> fn, const Component* owner = nullptr) {
        return clickListeners_.add(std::move(fn), owner);
    }
    void removeListener(int id) { clickListeners_.remove(id); }
    void removeAllListeners() { clickListeners_.clear(); }

    // Runs every listener now, without checks (the UI system checks first).
    void invokeClick();

    static void reflect(TypeBuilder<Button>& t);
    void attach(UiParts& parts) override {
        if (!parts.button) parts.button = this;
        attachSelectable(parts);
    }

private:
    CallbackList<> clickListeners_;
};

} // namespace rl::ui
