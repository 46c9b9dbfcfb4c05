#pragma once
// The shooter kit's player as the level reaches it: the direct children of
// the player's root object, each found by name, and the handful of kit
// fields the level reads and writes.
//
//   Player                      root object (GameController.Player)
//     FPS Player    ShooterPlayer  hitPoints, autoFire, painFade, crosshair, hitMarker
//     FPS Weapons   WeaponSet      weaponOrder, firstWeapon, currentWeapon
//                   BulletFlights  windSpeed, windDirection
//                   BulletCamera   playOnLastKill
//     FPS Camera    MouseLook      sensitivity
//       Main Camera Camera
// Each object of weaponOrder carries a Weapon: haveWeapon, ammo, bulletsLeft.
//
// A missing child or component reads as null and the level skips the step:
// bad content never crashes the level.
#include <string_view>

#include "platform/engine/GameObject.h"

namespace rl {
class BulletCamera;
class BulletFlights;
class Camera;
class MouseLook;
class ShooterPlayer;
class Weapon;
class WeaponSet;
} // namespace rl

namespace ridgeline {

// Positions in the kit's weapon order list that the level relies on.
struct WeaponSlots {
    static constexpr int Grenade = 10;
    static constexpr int SniperModeRifle = 25;
};

class ShooterRig {
public:
    static constexpr std::string_view PlayerChild = "FPS Player";
    static constexpr std::string_view WeaponsChild = "FPS Weapons";
    static constexpr std::string_view CameraChild = "FPS Camera";
    static constexpr std::string_view MainCamera = "Main Camera";

    explicit ShooterRig(const rl::GameObject* playerRoot);

    rl::ShooterPlayer* player() const { return player_; }
    rl::WeaponSet* weaponSet() const { return weaponSet_; }
    rl::MouseLook* mouseLook() const { return mouseLook_; }
    rl::Camera* camera() const;
    // Beside the weapon set: the rounds in flight (the wind) and the last kill's camera.
    rl::BulletFlights* bulletFlights() const;
    rl::BulletCamera* bulletCamera() const;

    // The weapon at `position` of the order list; null outside it.
    rl::Weapon* weapon(int position) const;
    int weaponCount() const;
    // weaponOrder[currentWeapon]; null without one.
    rl::Weapon* weaponInHand() const;
    int currentWeapon() const;

    float hitPoints() const;
    void setAutoFire(bool on) const;
    rl::GameObject* painFade() const;
    rl::GameObject* crosshair() const;
    rl::GameObject* hitMarker() const;

    // Carried, with `rounds` written to its ammo (nothing for a missing weapon).
    static void give(rl::Weapon* weapon, int rounds);
    // ammo + bulletsLeft; 0 for a missing weapon.
    static int roundsHeld(const rl::Weapon* weapon);

private:
    const rl::GameObject* root_ = nullptr;
    rl::ShooterPlayer* player_ = nullptr;
    rl::WeaponSet* weaponSet_ = nullptr;
    rl::MouseLook* mouseLook_ = nullptr;
};

} // namespace ridgeline
