/*
 * Fills the detail panel for the browsed weapon in one pass, reading the position and ownership
 * from the store and the rest from the catalog. Elements that are not set are skipped one by one,
 * so a partly wired panel still shows what it can.
 */
#include "inventory/InventoryDetailPanel.h"

#include <type_traits>

#include "inventory/GameInventory.h"

namespace ridgeline {

using InventoryGame::buyingType;

namespace {

template <class T>
void setActive(const rl::Ref<T>& element, bool active) {
    if (!element) return;
    // An image or text is hidden through the object that carries it, a plain object directly. The
    // choice is made at compile time, so each type needs only its own call.
    if constexpr (std::is_same_v<T, rl::GameObject>) {
        element->setActive(active);
    } else {
        element->gameObject().setActive(active);
    }
}

void setText(const rl::Ref<rl::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

std::string InventoryDetailPanel::show(const GameInventory& inventory) const {
    const int browsed = GameInventory::browsedPosition();
    const InventoryGame::InventoryInformation* weapon = inventory.weaponAt(browsed);
    if (!weapon) return {};

    if (mainGunImage) {
        mainGunImage->sprite = weapon->inventorySprite;
        mainGunImage->SetNativeSize();
    }
    setText(gunHeading, weapon->inventoryTitle);
    setText(gunDescription, weapon->inventoryDescription);
    setText(gunTitle, weapon->inventoryTitle);

    if (weapon->buyingType == buyingType::Cash) {
        setActive(gunPriceCashIcon, true);
        setActive(gunPriceMedalIcon, false);
    } else if (weapon->buyingType == buyingType::Medal) {
        setActive(gunPriceCashIcon, false);
        setActive(gunPriceMedalIcon, true);
    }
    // A medal weapon with prices 500 and 20 shows "20"; other currencies show the cash price.
    const int price = weapon->buyingType == buyingType::Medal ? weapon->inventoryMedalPrice : weapon->inventoryPrice;
    setText(gunPriceValue, std::to_string(price));

    // Each path sets all three elements, so nothing stays visible from the weapon browsed before.
    if (!GameInventory::isOwned(browsed)) {
        setActive(gunBuyButton, true);
        setActive(gunUseButton, false);
        setActive(gunTypeInfo, false);
        return weapon->inventoryDescription;
    }
    setActive(gunBuyButton, false);
    const bool equipped = inventory.isEquipped(browsed);
    setActive(gunUseButton, !equipped);
    setActive(gunTypeInfo, equipped);
    if (equipped && gunTypeInfo) {
        if (rl::GameObject* label = gunTypeInfo->findChild("Text")) {
            if (auto* text = label->getComponent<rl::ui::Text>()) text->text = InventoryGame::gunTypeName(weapon->gunType);
        }
    }
    return weapon->inventoryDescription;
}

} // namespace ridgeline
