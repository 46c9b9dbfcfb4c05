/*
 * Copies two fields of each weapon in the inventory's catalog into a small list for the
 * sniper-mode set-up.
 */
#include "levelplay/WeaponCatalogRead.h"

#include "inventory/GameInventory.h"
#include "platform/engine/Log.h"

namespace ridgeline {

std::vector<SniperCatalogEntry> readSniperCatalog() {
    std::vector<SniperCatalogEntry> entries;
    const GameInventory* inventory = GameInventory::instance.get();
    if (!inventory) {
        rl::logLine("sniper mode: no weapon catalog (GameInventory) in the level scene");
        return entries;
    }
    entries.reserve(inventory->allInventoryInformation.size());
    for (const InventoryGame::InventoryInformation& weapon : inventory->allInventoryInformation) {
        // Weapons that are not snipers are copied too, so an entry's index stays equal to its
        // catalog position.
        entries.push_back({weapon.isSniper, weapon.VantorWeaponOrderIndex});
    }
    return entries;
}

} // namespace ridgeline
