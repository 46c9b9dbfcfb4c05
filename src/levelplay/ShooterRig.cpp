/*
 * Resolves the player's object tree into typed pointers and wraps the kit fields that the level
 * uses. The constructor looks up the player, weapon set and mouse look once; the camera and the
 * components beside the weapon set are looked up on each call. A null at one step passes through
 * the remaining lookups, so the accessors answer with null, 0 or -1.
 */
#include "levelplay/ShooterRig.h"

#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/view/BulletCamera.h"
#include "platform/render/scene/Camera.h"
#include "progress/StoredValues.h"

namespace ridgeline {

namespace {

// Accepts a null parent so that lookups can be nested without a check between the steps.
const rl::GameObject* childOf(const rl::GameObject* parent, std::string_view name) {
    return parent ? parent->findChild(name) : nullptr;
}

template <class T>
T* componentOf(const rl::GameObject* object) {
    return object ? object->getComponent<T>() : nullptr;
}

} // namespace

// These raw pointers are neither owned nor refreshed, so a rig must not be used after the player's
// objects are gone.
ShooterRig::ShooterRig(const rl::GameObject* playerRoot)
    : root_(playerRoot),
      player_(componentOf<rl::ShooterPlayer>(childOf(playerRoot, PlayerChild))),
      weaponSet_(componentOf<rl::WeaponSet>(childOf(playerRoot, WeaponsChild))),
      mouseLook_(componentOf<rl::MouseLook>(childOf(playerRoot, CameraChild))) {}

rl::Camera* ShooterRig::camera() const {
    // Goes two levels down, from the root to "FPS Camera" and then to "Main Camera".
    return componentOf<rl::Camera>(childOf(childOf(root_, CameraChild), MainCamera));
}

rl::BulletFlights* ShooterRig::bulletFlights() const {
    return weaponSet_ ? weaponSet_->gameObject().getComponent<rl::BulletFlights>() : nullptr;
}

rl::BulletCamera* ShooterRig::bulletCamera() const {
    return weaponSet_ ? weaponSet_->gameObject().getComponent<rl::BulletCamera>() : nullptr;
}

rl::Weapon* ShooterRig::weapon(int position) const { return weaponSet_ ? weaponSet_->weapon(position) : nullptr; }

// Without a weapon set the count is 0, so a loop over the positions does not run.
int ShooterRig::weaponCount() const { return weaponSet_ ? weaponSet_->slotCount() : 0; }

rl::Weapon* ShooterRig::weaponInHand() const { return weaponSet_ ? weaponSet_->current() : nullptr; }

int ShooterRig::currentWeapon() const { return weaponSet_ ? weaponSet_->currentWeapon : -1; }

// A missing player reads the same as one with no health left; check player() to tell them apart.
float ShooterRig::hitPoints() const { return player_ ? player_->hitPoints : 0.0f; }

void ShooterRig::setAutoFire(bool on) const {
    if (player_) player_->autoFire = on;
}

rl::GameObject* ShooterRig::painFade() const { return player_ ? player_->painFade.get() : nullptr; }
rl::GameObject* ShooterRig::crosshair() const { return player_ ? player_->crosshair.get() : nullptr; }
rl::GameObject* ShooterRig::hitMarker() const { return player_ ? player_->hitMarker.get() : nullptr; }

// Replaces the carried rounds instead of adding to them, and leaves bulletsLeft as it was.
void ShooterRig::give(rl::Weapon* weapon, int rounds) {
    if (!weapon) return;
    weapon->haveWeapon = true;
    weapon->ammo = rounds;
}

int ShooterRig::roundsHeld(const rl::Weapon* weapon) {
    // The console can set either count to anything; the sum must stay defined.
    return weapon ? wrappingSum(weapon->ammo, weapon->bulletsLeft) : 0;
}

} // namespace ridgeline
