#pragma once
// A height field: `width` samples along local X and `depth` along local Z,
// `spacing` apart, heights[z * width + x] in local Y. Sample (0, 0) sits at
// the object's origin; the field spans (width - 1) * spacing by
// (depth - 1) * spacing. After editing heights in place, call refreshShape().
#include <vector>

#include "platform/physics/Collider.h"

namespace rl {

class TerrainCollider : public Collider {
    RL_COMPONENT(TerrainCollider)
public:
    int width = 0;
    int depth = 0;
    float spacing = 1.0f;
    std::vector<float> heights;

    BuiltShape buildShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override {
        return {static_cast<float>(width), static_cast<float>(depth), spacing, static_cast<float>(heights.size()),
                0, 0, 0, 0};
    }

    static void reflect(TypeBuilder<TerrainCollider>& t) {
        t.field("width", &TerrainCollider::width).within(2, 4096)
            .field("depth", &TerrainCollider::depth).within(2, 4096)
            .field("spacing", &TerrainCollider::spacing).within(0.001, 10000)
            .field("heights", &TerrainCollider::heights).within(0, 4096 * 4096);
        reflectTrigger(t);
    }
};

} // namespace rl
