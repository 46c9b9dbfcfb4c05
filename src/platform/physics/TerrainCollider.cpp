/*
 * Builds a Bullet height field from the samples, scaled by spacing and object scale, plus the
 * offset that puts sample (0, 0) back at the origin. Sizes that don't match the heights are logged
 * and give an empty result.
 */
#include "platform/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BuiltShape.h"

namespace rl {

RL_DEFINE_COMPONENT(TerrainCollider)

namespace {
struct HeightStorage : ShapeStorage {
    std::vector<float> heights;
};
} // namespace

BuiltShape TerrainCollider::buildShape(const glm::vec3& scale) const {
    BuiltShape out;
    const bool sized = width >= 2 && depth >= 2 && spacing > 0.0f;
    if (!sized || heights.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(depth)) {
        logLine("TerrainCollider on '" + gameObject().name() + "': needs width x depth heights (2 x 2 at least)");
        return out;
    }
    auto storage = std::make_unique<HeightStorage>();
    // Bullet keeps a pointer to the samples, not a copy, so this copy has to live as long as the
    // shape.
    storage->heights = heights;
    const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    auto shape = std::make_unique<btHeightfieldTerrainShape>(width, depth, storage->heights.data(), *lo, *hi, 1, false);
    // For width 3, spacing 2 and scale 1, X spans 0 to 4 and the offset is 2.
    const glm::vec3 s = glm::abs(scale);
    shape->setLocalScaling(btVector3(spacing * s.x, s.y, spacing * s.z));
    // Bullet centres the field on its bounds; our origin is sample (0, 0) at height 0.
    out.offset = glm::vec3((width - 1) * spacing * 0.5f, (*lo + *hi) * 0.5f, (depth - 1) * spacing * 0.5f) * s;
    out.shape = std::move(shape);
    out.storage = std::move(storage);
    return out;
}

} // namespace rl
