#pragma once
// Registers the weapons-inventory component types (GameInventory,
// InAppManager) so content can name them, and adds the weapon pictures the
// catalog names to the UI's sprite catalog.
namespace ridgeline {

void registerInventoryTypes();

} // namespace ridgeline
