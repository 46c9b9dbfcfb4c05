#pragma once
// One piece of a generated structure or prop: a shape placed in its owner's
// frame, painted by role, solid or not. Buildings and story props lay out
// lists of these from a few content numbers; placeParts turns a list into
// child objects (a static mesh each, a box collider on the solid ones).
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/render/scene/MeshShape.h"

namespace ridgeline {

// What a part is painted with; each owner maps the roles to its colours.
enum class Paint { Wall, Trim, Dark, Roof, Floor, Body, Accent, Metal, Glass, Rubber, Wood, Cloth, Foliage, Bark, Count };

struct ModelPart {
    std::string name;
    rl::MeshShape shape = rl::MeshShape::Box;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    Paint paint = Paint::Wall;
    glm::vec3 rotation{0.0f}; // Euler degrees
    bool solid = false;       // stops rounds and walkers (a box collider of its size)
    int segments = 8;
};

// A part with everything but its segment count said.
inline ModelPart makePart(std::string name, rl::MeshShape shape, glm::vec3 at, glm::vec3 size, Paint paint, bool solid,
                          glm::vec3 rotation) {
    ModelPart p;
    p.name = std::move(name);
    p.shape = shape;
    p.position = at;
    p.size = size;
    p.paint = paint;
    p.rotation = rotation;
    p.solid = solid;
    return p;
}

// How a role looks: colour, generated surface and its tiling per metre.
struct PaintStyle {
    rl::Color color = rl::Color::white();
    std::string texture;
    float tilesPerMetre = 0.0f; // 0: the surface once across the part
    float shine = 0.0f;
};

struct PaintTable {
    PaintStyle styles[static_cast<int>(Paint::Count)];
    PaintStyle& operator[](Paint p) { return styles[static_cast<int>(p)]; }
    const PaintStyle& operator[](Paint p) const { return styles[static_cast<int>(p)]; }
};

// Clutter only drawn at High (no part of it solid) or everyday geometry.
enum class PartDetail { Always, HighOnly };

// Builds the parts under a new child `groupName` of `owner`, unless one is
// there already (a copy of the owner carries its parts). Returns the group.
rl::GameObject& placeParts(rl::GameObject& owner, const char* groupName, const std::vector<ModelPart>& parts,
                           const PaintTable& paints, PartDetail detail = PartDetail::Always);

} // namespace ridgeline
