#pragma once
// Partly filled images: health bars fill from the left, cooldowns and timers
// sweep clockwise from twelve o'clock.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/RenderTypes.h"

namespace rl {

enum class FillMethod { Horizontal, Radial360 };

struct FillVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

// Appends a triangle list (three vertices per triangle) covering `amount` (0..1)
// of the rectangle; texture coordinates follow the position inside uvRect. The
// radial sweep measures its angle on the rectangle as if it were square, so a
// quarter sweep always covers one quarter of the area.
void appendFillGeometry(const Rect& rect, const Rect& uvRect, FillMethod method, float amount,
                        std::vector<FillVertex>& out);

} // namespace rl
