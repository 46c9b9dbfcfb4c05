#pragma once
// The inventory screen's detail panel: the elements of the menu's UpdateUI
// that show the browsed weapon (LastWeaponSelectInInventory) and how they
// show it. Every call recomputes the panel from the catalog and the store.
//
// UpdateUI.GameInventoryScreenUI is this fill followed by the typewriter,
// which belongs to UpdateUI:
//
//   const std::string text = InventoryDetailPanel{mainGunImage, gunHeading, ...}.show(*GameInventory::instance);
//   stopAllRoutines();   // also drops a pending badge refresh
//   printTextRoutine = startRoutine(typeMyMessage(text, false));
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class GameInventory;

struct InventoryDetailPanel {
    rl::Ref<rl::ui::Image> mainGunImage;
    rl::Ref<rl::ui::Text> gunHeading;
    rl::Ref<rl::ui::Text> gunDescription;
    rl::Ref<rl::ui::Text> gunTitle;
    rl::Ref<rl::ui::Image> gunPriceCashIcon;
    rl::Ref<rl::ui::Image> gunPriceMedalIcon;
    rl::Ref<rl::ui::Text> gunPriceValue;
    rl::Ref<rl::GameObject> gunBuyButton;
    rl::Ref<rl::GameObject> gunUseButton;
    rl::Ref<rl::GameObject> gunTypeInfo; // its child "Text" names the kind

    // Picture (at its own size), heading, title, full description, the price
    // in the weapon's currency with that currency's icon, and exactly one of:
    // the buy button (not owned), the use button (owned, not equipped) or the
    // kind label (equipped). Returns the description for the typewriter; an
    // empty text, with the panel untouched, when the browsed position is
    // outside the catalog.
    std::string show(const GameInventory& inventory) const;
};

} // namespace ridgeline
