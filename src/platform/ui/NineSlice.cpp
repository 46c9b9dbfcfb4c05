/*
 * Cuts the screen rectangle and the sprite's texture rect at four matching positions per axis,
 * then builds each part from the gaps between neighbouring cuts.
 */
#include "platform/ui/NineSlice.h"

#include <algorithm>

namespace rl::ui {

std::array<SlicePart, 9> nineSlice(const Rect& r, const Sprite& sprite, float borderScale) {
    const SpriteBorder& b = sprite.border;
    float k = borderScale;
    // Borders of 20 + 20 in a width of 30 limit k to 0.75. Both axes share the one k, so a tight
    // width also shrinks the top and bottom borders.
    if (b.left + b.right > 0.0f) k = std::min(k, r.width / (b.left + b.right));
    if (b.top + b.bottom > 0.0f) k = std::min(k, r.height / (b.top + b.bottom));
    k = std::max(k, 0.0f);
    const Rect& uv = sprite.uv;
    const glm::vec2 size = glm::max(sprite.size, glm::vec2(1.0f));
    const float xs[4] = {r.x, r.x + b.left * k, r.x + r.width - b.right * k, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.top * k, r.y + r.height - b.bottom * k, r.y + r.height};
    // Texture cuts use the unscaled border: k changes how large a border is drawn, not which
    // texels it shows.
    const float us[4] = {uv.x, uv.x + uv.width * b.left / size.x, uv.x + uv.width * (1.0f - b.right / size.x), uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * b.top / size.y, uv.y + uv.height * (1.0f - b.bottom / size.y),
                         uv.y + uv.height};
    std::array<SlicePart, 9> parts;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            parts[static_cast<std::size_t>(row * 3 + col)] = {
                {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}};
        }
    }
    return parts;
}

} // namespace rl::ui
