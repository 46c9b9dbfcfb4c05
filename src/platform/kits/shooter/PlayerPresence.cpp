/*
 * Finds the living player for enemy code, by a fresh search or through a handle that searches only
 * while its reference is empty.
 */
#include "platform/kits/shooter/PlayerPresence.h"

#include "platform/engine/World.h"
#include "platform/kits/shooter/ShooterPlayer.h"

namespace rl {

PlayerPresence* findPlayerPresence(const World& world) {
    ShooterPlayer* p = world.findComponent<ShooterPlayer>();
    return p && p->presenceAlive() ? p : nullptr;
}

PlayerPresence* PlayerPresenceHandle::get(const World& world) {
    if (!component_) {
        ShooterPlayer* p = world.findComponent<ShooterPlayer>();
        component_ = p;
        presence_ = p;
    }
    // The reference is tested first because presence_ is a raw pointer that cannot tell when the
    // component is gone.
    return component_ && presence_->presenceAlive() ? presence_ : nullptr;
}

} // namespace rl
