#pragma once
// The parts of a story prop by its kind: trucks and cars, a market stall
// under a striped awning, a harbour gantry crane, a cargo ship at its berth
// and a pine with undergrowth round its foot. `size` scales the kind's own
// measure (a pine's height, a ship's length; 0 keeps the default) and `seed`
// varies cargo, lean and undergrowth, so a row of props is not one copy.
// Laid out with the front towards +z on the ground at the origin (a ship's
// waterline). `detail` is clutter drawn only at High.
#include <vector>

#include "levelplay/scenery/ModelPart.h"
#include "platform/reflect/TypeOf.h"

namespace ridgeline {

enum class PropKind { Truck, Car, MarketStall, GantryCrane, CargoShip, Pine };
RL_ENUM(PropKind, {{"Truck", PropKind::Truck},
                   {"Car", PropKind::Car},
                   {"MarketStall", PropKind::MarketStall},
                   {"GantryCrane", PropKind::GantryCrane},
                   {"CargoShip", PropKind::CargoShip},
                   {"Pine", PropKind::Pine}})

struct PropLayout {
    std::vector<ModelPart> parts;
    std::vector<ModelPart> detail;
};

PropLayout propParts(PropKind kind, float size, int seed);

} // namespace ridgeline
