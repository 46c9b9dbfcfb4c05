#pragma once
// The kit's weapons as its player prefab (kits/player.json) describes them,
// read without building the player: each Weapon of the WeaponSet's
// weaponOrder with its plain fields loaded as the level loads them (the
// same defaults and rules; references to its parts left out). Whatever shows
// a weapon's numbers outside a level (the store) reads them here, so they
// are the gun's own.
//
//   WeaponSheet sheet = WeaponSheet::read(defaultContentRoot());
//   if (const Weapon* w = sheet.weapon(orderIndex)) line = weaponNumbersLine(*w);
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/shooter/Weapon.h"

namespace rl {

class WeaponSheet {
public:
    // Throws ContentError (FILE:LINE:COLUMN) for a file that does not load.
    static WeaponSheet read(const std::string& contentRoot, const std::string& prefab = "kits/player.json");

    // The weapon at this position of the kit's weapon order; null when there is none.
    const Weapon* weapon(int orderIndex) const;
    std::size_t size() const { return weapons_.size(); }

private:
    std::vector<std::unique_ptr<Component>> weapons_; // Weapons, in weapon order
};

// "Damage 28, range 250 m, 667 rpm, 30 rounds, 880 m/s" as a store shows a
// gun: the damage (times the pellets of a shotgun), the range, the fire rate
// of an automatic or "semi-auto", the magazine, a flying round's muzzle
// velocity and a scope's magnifications at a view of baseFieldOfView.
std::string weaponNumbersLine(const Weapon& weapon, float baseFieldOfView = 80.0f);

} // namespace rl
