/*
 * Touches each component's static type to register it, then adds the weapon pictures.
 */
#include "inventory/InventoryTypes.h"

#include "inventory/GameInventory.h"
#include "inventory/InAppManager.h"
#include "inventory/WeaponArt.h"

namespace ridgeline {

void registerInventoryTypes() {
    GameInventory::staticType();
    InAppManager::staticType();
    addWeaponSprites();
}

} // namespace ridgeline
