#pragma once
// What the sniper-mode set-up needs of the weapon catalog: per catalog
// position, whether the weapon is handed out in sniper mode and where it
// sits in the shooter kit's weapon order list. The catalog is the weapons
// inventory's (GameInventory.instance, which the level scene holds for its
// catalog alone); the level reads it here, in one place.
#include <vector>

namespace ridgeline {

struct SniperCatalogEntry {
    bool isSniper = false;
    int VantorWeaponOrderIndex = -1;
};

// The catalog in catalog order; empty (with a log line) without an inventory.
std::vector<SniperCatalogEntry> readSniperCatalog();

} // namespace ridgeline
