#pragma once
// Where a tap lands on a laid-out button: the middle of its rectangle.
#include <glm/vec2.hpp>

#include "platform/render/RenderTypes.h"

namespace rl::test {

inline glm::vec2 centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

} // namespace rl::test
