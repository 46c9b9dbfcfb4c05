#pragma once
//   { "type": "FactionUniform", "templates": "Enemy Templates/Soldier",
//     "colors": [ {"part": "Chest", "color": "#4A4F36"}, {"part": "Vest", "color": "#2E3024"} ] }
// A level's own uniform for the enemy template it names: when the level
// loads, every mesh under the template on an object named by `part` takes
// that colour. Copies are made from the template later, so every soldier of
// the level wears it. The colours are chosen against the level's ground and
// walls, so a soldier reads through the scope at range.
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/TypeOf.h"

namespace ridgeline {

struct UniformColor {
    static constexpr const char* typeName = "UniformColor";

    std::string part;
    rl::Color color = rl::Color::white();

    static void reflect(rl::TypeBuilder<UniformColor>& t) {
        t.field("part", &UniformColor::part).field("color", &UniformColor::color);
    }
};

class FactionUniform : public rl::Component {
    RL_COMPONENT(FactionUniform)
public:
    rl::Ref<rl::GameObject> templates;
    std::vector<UniformColor> colors;

    // Recolours the template now; returns how many meshes changed.
    int Dress();

    static void reflect(rl::TypeBuilder<FactionUniform>& t) {
        t.field("templates", &FactionUniform::templates).field("colors", &FactionUniform::colors).op("Dress", &FactionUniform::Dress);
    }

protected:
    void onCreate() override { Dress(); }
};

} // namespace ridgeline
