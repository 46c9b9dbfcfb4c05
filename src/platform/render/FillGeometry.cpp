#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace rl {
namespace {

// Maps a point in the unit square (y down) onto the rectangle and its uvs.
FillVertex place(const Rect& rect, const Rect& uv, glm::vec2 unit) {
    return {{rect.x + unit.x * rect.width, rect.y + unit.y * rect.height},
            {uv.x + unit.x * uv.width, uv.y + unit.y * uv.height}};
}

// Where the ray from the centre at `angle` (clockwise from up) leaves the square.
glm::vec2 squareEdgePoint(float angle) {
    const glm::vec2 dir{std::sin(angle), -std::cos(angle)};
    const float reach = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return glm::vec2(0.5f) + dir * reach;
}

} // namespace

void appendFillGeometry(const Rect& rect, const Rect& uvRect, FillMethod method, float amount,
                        std::vector<FillVertex>& out) {
    if (!(amount > 0.0f)) return;
    amount = std::min(amount, 1.0f);

    if (method == FillMethod::Horizontal) {
        const FillVertex a = place(rect, uvRect, {0.0f, 0.0f});
        const FillVertex b = place(rect, uvRect, {amount, 0.0f});
        const FillVertex c = place(rect, uvRect, {amount, 1.0f});
        const FillVertex d = place(rect, uvRect, {0.0f, 1.0f});
        out.insert(out.end(), {a, b, c, a, c, d});
        return;
    }

    // A fan around the centre through every corner the sweep passes.
    const float sweep = amount * glm::two_pi<float>();
    const FillVertex centre = place(rect, uvRect, {0.5f, 0.5f});
    glm::vec2 previous{0.5f, 0.0f};
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerAngle = glm::quarter_pi<float>() * static_cast<float>(2 * corner + 1);
        if (cornerAngle >= sweep) break;
        const glm::vec2 next = squareEdgePoint(cornerAngle);
        out.insert(out.end(), {centre, place(rect, uvRect, previous), place(rect, uvRect, next)});
        previous = next;
    }
    const glm::vec2 last = amount >= 1.0f ? glm::vec2(0.5f, 0.0f) : squareEdgePoint(sweep);
    out.insert(out.end(), {centre, place(rect, uvRect, previous), place(rect, uvRect, last)});
}

} // namespace rl
