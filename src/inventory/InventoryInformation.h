#pragma once
// A weapon of the catalog: what the inventory screen shows, what it costs,
// how it is equipped and where it sits in the shooter kit's weapon order.
#include <string>

#include "platform/reflect/TypeOf.h"

namespace ridgeline::InventoryGame {

// The member names are also display texts: an equipped weapon's row and the
// detail panel show "Primary" or "Secondary".
enum class gunType { Primary = 0, Secondary = 1 };
RL_ENUM(gunType, {{"Primary", gunType::Primary}, {"Secondary", gunType::Secondary}})

enum class buyingType { Cash = 0, Medal = 1 };
RL_ENUM(buyingType, {{"Cash", buyingType::Cash}, {"Medal", buyingType::Medal}})

// "Primary" or "Secondary"; a value outside the enumeration shows its number.
std::string gunTypeName(gunType type);

struct InventoryInformation {
    static constexpr const char* typeName = "InventoryInformation";

    std::string inventoryNo; // designer's label
    std::string inventoryTitle;
    std::string inventoryDescription;
    std::string inventorySprite; // sprite name
    int inventoryPrice = 0;      // cash
    int inventoryMedalPrice = 0; // medals
    int inventoryVideoAds = 0;   // rewarded videos that unlock it
    // Qualified: the members share their types' names.
    InventoryGame::gunType gunType = InventoryGame::gunType::Primary;
    InventoryGame::buyingType buyingType = InventoryGame::buyingType::Cash;
    // Position in the kit's weapon order list: what VantorPrimaryWeapon or
    // VantorSecondaryWeapon stores when this weapon is equipped.
    int VantorWeaponOrderIndex = 0;
    bool isSniper = false; // handed out in sniper mode

    static void reflect(rl::TypeBuilder<InventoryInformation>& t) {
        t.field("inventoryNo", &InventoryInformation::inventoryNo)
            .field("inventoryTitle", &InventoryInformation::inventoryTitle)
            .field("inventoryDescription", &InventoryInformation::inventoryDescription)
            .field("inventorySprite", &InventoryInformation::inventorySprite)
            .field("inventoryPrice", &InventoryInformation::inventoryPrice)
            .field("inventoryMedalPrice", &InventoryInformation::inventoryMedalPrice)
            .field("inventoryVideoAds", &InventoryInformation::inventoryVideoAds)
            .field("gunType", &InventoryInformation::gunType)
            .field("buyingType", &InventoryInformation::buyingType)
            .field("VantorWeaponOrderIndex", &InventoryInformation::VantorWeaponOrderIndex)
            .field("isSniper", &InventoryInformation::isSniper);
    }
};

} // namespace ridgeline::InventoryGame
