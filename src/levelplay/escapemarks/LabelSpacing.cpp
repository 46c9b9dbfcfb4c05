/*
 * Goes through the labels once in the order given and compares each only with those already shown,
 * so a hidden label blocks nobody.
 */
#include "levelplay/escapemarks/LabelSpacing.h"

#include <algorithm>

#include <glm/common.hpp>

namespace ridgeline {

std::vector<bool> labelsToShow(const std::vector<glm::vec2>& places, glm::vec2 size) {
    size = glm::abs(size);
    std::vector<glm::vec2> shown;
    std::vector<bool> out;
    out.reserve(places.size());
    for (const glm::vec2 place : places) {
        const bool overlaps = std::any_of(shown.begin(), shown.end(), [&](glm::vec2 other) {
            const glm::vec2 d = glm::abs(place - other);
            // With labels 100 by 20, places 60 across and 10 down from each other overlap; at
            // exactly 100 across they only touch, and both show.
            return d.x < size.x && d.y < size.y;
        });
        if (!overlaps) shown.push_back(place);
        out.push_back(!overlaps);
    }
    return out;
}

} // namespace ridgeline
