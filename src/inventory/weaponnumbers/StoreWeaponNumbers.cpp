/*
 * Turns a weapon's order index into the store's line of numbers, using a weapon sheet that is read
 * on the first request and shared by later ones.
 */
#include "inventory/weaponnumbers/StoreWeaponNumbers.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/kits/shooter/weaponsheet/WeaponSheet.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/reflect/JsonDocument.h"

namespace ridgeline {

namespace {

// Read once: the prefab does not change while the game runs.
const rl::WeaponSheet* sheet() {
    // A failed read is kept as null too, so it is logged once and not tried again.
    static const std::unique_ptr<rl::WeaponSheet> loaded = []() -> std::unique_ptr<rl::WeaponSheet> {
        try {
            return std::make_unique<rl::WeaponSheet>(rl::WeaponSheet::read(rl::defaultContentRoot()));
        } catch (const rl::ContentError& e) {
            rl::logLine(std::string("store: the kit's weapon numbers are not available: ") + e.what());
            return nullptr;
        }
    }();
    return loaded.get();
}

} // namespace

std::string storeWeaponNumbers(int vantorWeaponOrderIndex) {
    const rl::WeaponSheet* weapons = sheet();
    // A missing sheet and an unknown index both end as null here and give an empty string.
    const rl::Weapon* weapon = weapons ? weapons->weapon(vantorWeaponOrderIndex) : nullptr;
    return weapon ? rl::weaponNumbersLine(*weapon) : std::string();
}

} // namespace ridgeline
