#pragma once
//   { "type": "Building", "size": [9, 5, 8], "roof": "Flat", "windows": 2,
//     "wall": "#DCC49C", "trim": "#A88B63", "interior": true }
// A house generated from a few numbers when its level loads (BuildingLayout.h):
// walls, door and windows, a flat roof with a parapet or a pitched one, and
// for an open building the room behind its windows. Everything is static
// geometry, so a town costs draw calls per colour rather than per part; the
// walls carry colliders that match them.
#include <string>

#include "levelplay/scenery/BuildingLayout.h"
#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class Building : public rl::Component {
    RL_COMPONENT(Building)
public:
    glm::vec3 size{8.0f, 4.0f, 8.0f};
    RoofShape roof = RoofShape::Flat;
    int windows = 2;
    int sideWindows = 0;
    float storeyHeight = 3.0f;
    float pitch = 28.0f;
    float parapet = 0.6f;
    bool interior = false;
    rl::Color wall{0.86f, 0.77f, 0.61f, 1.0f};
    rl::Color trim{0.66f, 0.55f, 0.39f, 1.0f};
    rl::Color roofColor{0.48f, 0.25f, 0.19f, 1.0f};
    std::string wallTexture = "concrete";
    std::string roofTexture = "concrete";

    // Lays the building out unless it is there already (a copy carries it).
    void Build();
    BuildingPlan plan() const;

    static void reflect(rl::TypeBuilder<Building>& t);

protected:
    void onCreate() override { Build(); }
};

} // namespace ridgeline
