#pragma once
// Handles to engine-owned objects and components.
//
// Objects and components are owned by the world; everything else holds a Ref.
// A Ref reads as null once its target has been destroyed (at the end of the
// frame in which destruction was requested), so "a destroyed one counts as
// unset" everywhere, singletons' instance fields included.
#include <memory>

namespace rl {

// Shared between an owner and every Ref to it; the owner clears `alive` when it dies.
struct LifeToken {
    bool alive = true;
};
using LifeTokenPtr = std::shared_ptr<LifeToken>;

// Untyped part of a Ref, so reflection can visit and remap references generically.
class RefBase {
public:
    RefBase() = default;
    RefBase(void* target, LifeTokenPtr token) : target_(target), token_(std::move(token)) {}

    void* rawGet() const { return token_ && token_->alive ? target_ : nullptr; }
    void rawSet(void* target, LifeTokenPtr token) {
        target_ = target;
        token_ = std::move(token);
    }
    void reset() { rawSet(nullptr, nullptr); }
    explicit operator bool() const { return rawGet() != nullptr; }

protected:
    void* target_ = nullptr;
    LifeTokenPtr token_;
};

// T is GameObject or a Component type; both expose lifeToken().
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target, target ? target->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(rawGet()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
};

} // namespace rl
