#pragma once
// Engine bookkeeping inside a component: a copy of the component starts with a
// default value instead of the original's, the way the engine's copies keep
// only what a designer set.
#include <utility>

namespace rl {

template <class T>
class FreshOnCopy {
public:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_ = T();
};

} // namespace rl
