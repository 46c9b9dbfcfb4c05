#pragma once
// Listeners of UI events. Content binds `Listener`s (Type.Operation on a
// target object); code adds functions. Content listeners run first, then code
// ones, each in the order added.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/reflect/Listener.h"

namespace rl::ui {

template <class... Args>
class CallbackList {
public:
    CallbackList() = default;
    // A copy of a widget (instantiate) starts with no code listeners: they
    // capture the original's owners, and content-bound listeners are copied
    // (and remapped) with the widget's fields anyway.
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList&) { return *this; }

    // A listener with an owner is skipped once the owner is destroyed.
    int add(std::function<void(Args...)> fn, const Component* owner = nullptr) {
        entries_.push_back({nextId_, std::move(fn), owner ? owner->lifeToken() : nullptr, owner != nullptr});
        return nextId_++;
    }
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    void invoke(Args... args) const {
        // A copy: a listener may add or remove listeners, or destroy the widget.
        const std::vector<Entry> calls = entries_;
        for (const Entry& e : calls) {
            if (e.hasOwner && !(e.owner && e.owner->alive)) continue;
            e.fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::function<void(Args...)> fn;
        LifeTokenPtr owner;
        bool hasOwner;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

// Runs content listeners that receive the event's value (a slider's float,
// an input field's text) when they name no argument of their own: an
// operation with one parameter of that kind is preferred, then one whose
// parameter reads the value's text, then one with no parameter. Failures are
// logged and skipped, as for button listeners.
void invokeListenersWithValue(const std::vector<Listener>& listeners, float value);
void invokeListenersWithValue(const std::vector<Listener>& listeners, const std::string& value);

} // namespace rl::ui
