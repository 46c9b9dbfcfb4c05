#pragma once
// Where the scope's lens is on the screen while the scope is up, for the
// HUD pieces that must keep off it (warnings, damage glows, the pain tint,
// marks). They ask here rather than each knowing how the scope is drawn.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/render/RenderTypes.h"

namespace rl {

class World;

struct LensCircle {
    glm::vec2 centre{0.0f}; // screen pixels, y down
    float radius = 0.0f;    // pixels
};

// The lens while the scope's picture is up; none otherwise.
std::optional<LensCircle> scopeLens(const World& world);

// Whether any of `screenRect` (pixels, y down) lies inside the circle.
bool touchesLens(const Rect& screenRect, const LensCircle& lens);

} // namespace rl
