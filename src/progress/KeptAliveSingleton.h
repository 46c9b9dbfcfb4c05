#pragma once
// The kept-alive singleton rule: the first instance serves the whole run and
// survives scene loads; a copy that arrives with a later scene has its own
// object destroyed (at the end of the frame) and does nothing else.
#include "platform/engine/World.h"

namespace ridgeline {

// Call from the creation entry. True when `self` is (now) the instance.
template <class T>
bool claimKeptAliveInstance(rl::Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        rl::destroy(self.gameObject());
        return false;
    }
    instance = &self;
    rl::world().keepAlive(self.gameObject());
    return true;
}

} // namespace ridgeline
