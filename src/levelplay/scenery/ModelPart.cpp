/*
 * Turns a laid-out list of parts into a group of static child meshes under their owner, taking
 * each part's colour and surface from its paint role. Texture scale comes from the part's own
 * size, and colliders go only on solid parts of an everyday list.
 */
#include "levelplay/scenery/ModelPart.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/scene/MeshRenderer.h"

namespace ridgeline {

namespace {

// The two longest sides, for a surface that keeps its scale on big and small parts.
glm::vec2 tiling(const glm::vec3& size, float perMetre) {
    if (perMetre <= 0.0f) return {1.0f, 1.0f};
    float a = size.x, b = size.y, c = size.z;
    // Three swaps sort the sides largest first: 0.3 by 4 by 9 at 0.5 tiles per metre gives 4.5 by
    // 2. The floor of 1 keeps small parts from showing a fraction of the surface.
    if (a < b) std::swap(a, b);
    if (b < c) std::swap(b, c);
    if (a < b) std::swap(a, b);
    return {std::max(a * perMetre, 1.0f), std::max(b * perMetre, 1.0f)};
}

} // namespace

rl::GameObject& placeParts(rl::GameObject& owner, const char* groupName, const std::vector<ModelPart>& parts,
                           const PaintTable& paints, PartDetail detail) {
    // An existing group is returned untouched, so new parts or paints have no effect on it.
    if (rl::GameObject* built = owner.findChild(groupName)) return *built;
    rl::World& world = *owner.world();
    rl::GameObject& group = world.createObject(groupName, &owner);
    for (const ModelPart& p : parts) {
        rl::GameObject& o = world.createObject(p.name, &group);
        o.transform().localPosition = p.position;
        o.transform().localRotation = rl::quatFromEulerDegrees(p.rotation);
        const PaintStyle& style = paints[p.paint];
        auto& mesh = o.addComponent<rl::MeshRenderer>();
        mesh.shape = p.shape;
        mesh.size = p.size;
        mesh.segments = p.segments;
        mesh.baseColor = style.color;
        mesh.texture = style.texture;
        mesh.uvScale = tiling(p.size, style.tilesPerMetre);
        mesh.shine = style.shine;
        mesh.isStatic = true;
        mesh.highDetail = detail == PartDetail::HighOnly;
        if (p.solid && detail == PartDetail::Always) o.addComponent<rl::BoxCollider>().size = p.size;
    }
    return group;
}

} // namespace ridgeline
