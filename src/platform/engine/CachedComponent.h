#pragma once
// A component of an object, looked up once and kept while it lives: a
// crowd's per-frame paths ask for the same sibling many times a frame, and
// each getComponent walks the object's list with a dynamic_cast apiece.
// Answers as getComponent would: components are only ever appended, so the
// first match stays the first until it goes (or is about to).
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace rl {

template <class T>
class CachedComponent {
public:
    T* of(const GameObject& object) const {
        T* t = ref_.get();
        if (t && &t->gameObject() == &object && !t->destroyPending()) return t;
        t = object.getComponent<T>();
        ref_ = t;
        return t;
    }

private:
    mutable Ref<T> ref_;
};

} // namespace rl
