/*
 * Keeps an icon and a name in step with the weapon in hand, doing the work only when its slot
 * changes. Refresh gets the slot from ShooterRig, then looks for the catalog record with that
 * order index. With no weapon the slot is -1, which empties the name and leaves the fallback
 * sprite.
 */
#include "levelplay/hud/WeaponInHandPanel.h"

#include "inventory/GameInventory.h"
#include "levelplay/ShooterRig.h"
#include "platform/kits/shooter/Weapon.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(WeaponInHandPanel)

namespace {

// The first match wins, and the pointer leads into the inventory's own list, so use it at once.
const InventoryGame::InventoryInformation* catalogRecordAt(int slot) {
    const GameInventory* inventory = GameInventory::instance.get();
    if (!inventory || slot < 0) return nullptr;
    for (const auto& record : inventory->allInventoryInformation) {
        if (record.VantorWeaponOrderIndex == slot) return &record;
    }
    return nullptr;
}

} // namespace

void WeaponInHandPanel::Refresh() {
    const ShooterRig rig(player.get());
    const rl::Weapon* weapon = rig.weaponInHand();
    const int slot = weapon ? rig.currentWeapon() : -1;
    // shownSlot_ starts at -2, so the first call gets through even with no weapon.
    if (slot == shownSlot_) return;
    shownSlot_ = slot;
    std::string name;
    std::string sprite = fallbackSprite;
    if (const auto* record = catalogRecordAt(slot)) {
        name = record->inventoryTitle;
        if (!record->inventorySprite.empty()) sprite = record->inventorySprite;
    } else if (weapon) {
        name = weapon->gameObject().name();
    }
    if (rl::ui::Text* label = nameText.get()) label->text = name;
    if (rl::ui::Image* image = icon.get()) {
        image->sprite = sprite;
        image->gameObject().setActive(!sprite.empty());
    }
}

} // namespace ridgeline
