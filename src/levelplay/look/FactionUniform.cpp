/*
 * Recolours the meshes in a template's object tree by matching object names to parts; Dress
 * returns 0 without a template.
 */
#include "levelplay/look/FactionUniform.h"

#include "platform/render/scene/MeshRenderer.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(FactionUniform)

namespace {

// Goes through the object, then its children. The first entry naming an object ends the search,
// and only recoloured meshes count.
int dress(rl::GameObject& object, const std::vector<UniformColor>& colors) {
    int changed = 0;
    for (const UniformColor& c : colors) {
        if (c.part != object.name()) continue;
        if (auto* mesh = object.getComponent<rl::MeshRenderer>()) {
            mesh->baseColor = c.color;
            ++changed;
        }
        break;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) changed += dress(*object.child(i), colors);
    return changed;
}

} // namespace

int FactionUniform::Dress() {
    rl::GameObject* root = templates.get();
    return root ? dress(*root, colors) : 0;
}

} // namespace ridgeline
