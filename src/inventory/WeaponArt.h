#pragma once
// The weapon pictures of the catalog: side views drawn from a few parts each,
// light metal and coloured furniture with a dark outline and a soft light
// rim, so they read on the dark inventory panels. 320x160 pixels (2:1).
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/Image.h"

namespace ridgeline {

enum class WeaponFrame { Pistol, Revolver, MachinePistol, Smg, Shotgun, Carbine, AssaultRifle, BattleRifle, Marksman, BoltSniper, AntiMateriel };

struct WeaponLook {
    WeaponFrame frame = WeaponFrame::AssaultRifle;
    glm::vec4 furniture{0.30f, 0.32f, 0.35f, 1.0f}; // stock, grip and handguard
    bool suppressed = false;
};

// One picture per catalog sprite name ("weapon/..."), in catalog order.
struct WeaponPicture {
    std::string sprite;
    WeaponLook look;
};
const std::vector<WeaponPicture>& weaponPictures();

rl::Image paintWeapon(const WeaponLook& look);

// Adds every weapon picture to the UI's sprite catalog, leaving alone a
// sprite of the same name that is already there.
void addWeaponSprites();

} // namespace ridgeline
