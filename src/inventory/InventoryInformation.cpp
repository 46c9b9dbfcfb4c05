/*
 * Turns a weapon kind into display text; the value 2, for instance, becomes "2".
 */
#include "inventory/InventoryInformation.h"

namespace ridgeline::InventoryGame {

std::string gunTypeName(gunType type) {
    switch (type) {
    case gunType::Primary: return "Primary";
    case gunType::Secondary: return "Secondary";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace ridgeline::InventoryGame
