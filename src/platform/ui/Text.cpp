/*
 * Measures the label and picks its drawing size, remembering the last answer of each together with
 * all inputs it depended on, so changed fields need no explicit invalidation.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace rl::ui {

RL_DEFINE_COMPONENT(Text)

void Text::reflect(TypeBuilder<Text>& t) {
    reflectGraphic(t);
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("bold", &Text::bold)
        .field("bestFit", &Text::bestFit)
        .field("minSize", &Text::minSize)
        .field("maxSize", &Text::maxSize);
}

TextMetrics Text::measure(const Font& font, float size, float wrapWidth) const {
    MeasureKey key{text, &font, size, wrapWidth};
    if (key == measuredKey_) return measured_;
    measured_ = font.measure(text, size, wrapWidth);
    measuredKey_ = std::move(key);
    return measured_;
}

float Text::sizeFor(const Font& font, glm::vec2 box) const {
    if (!bestFit) return fontSize;
    // Only whole sizes from 1 up are tried: a minSize of 10.7 counts as 10.
    const glm::vec2 range{std::max(std::floor(minSize), 1.0f), std::max(std::floor(maxSize), 1.0f)};
    FitKey key{text, &font, box, range, wrap};
    if (key == fittedKey_) return fitted_;

    // Text grows with its size, so the fitting sizes form a prefix: search it.
    auto fits = [&](float size) {
        const TextMetrics m = font.measure(text, size, wrap ? box.x : 0.0f);
        return m.width <= box.x + 0.01f && m.height <= box.y + 0.01f;
    };
    // When nothing fits, the smallest allowed size is used.
    float lo = range.x, hi = std::max(range.x, range.y);
    // Closes the range, so the loop is skipped.
    if (!fits(lo)) hi = lo;
    while (hi - lo >= 1.0f) {
        // Rounding up guarantees progress: for 10 and 11 it tries 11, where rounding down would
        // retry 10 forever. If 23 is the largest fit in 10..40, the tries are 25, 17, 21, 23, 24.
        const float mid = std::ceil((lo + hi) * 0.5f);
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1.0f;
        }
    }
    fittedKey_ = std::move(key);
    fitted_ = lo;
    return fitted_;
}

} // namespace rl::ui
