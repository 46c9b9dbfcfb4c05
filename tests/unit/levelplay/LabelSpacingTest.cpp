// Runners' labels that would overlap on the screen: the nearest one's is the one kept.
#include <gtest/gtest.h>

#include "levelplay/escapemarks/LabelSpacing.h"

namespace ridgeline {
namespace {

TEST(LabelSpacing, LabelsThatWouldOverlapShowTheNearestOnly) {
    const glm::vec2 size{180, 34};
    struct Case {
        const char* what;
        std::vector<glm::vec2> places; // nearest first
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one", {{500, 300}}, {true}},
        {"side by side", {{500, 300}, {560, 310}}, {true, false}},
        {"far apart", {{500, 300}, {900, 300}}, {true, true}},
        {"one above the other, clear of it", {{500, 300}, {520, 340}}, {true, true}},
        {"edge to edge touch without overlap", {{500, 300}, {680, 300}}, {true, true}},
        {"the same place", {{500, 300}, {500, 300}}, {true, false}},
        // B lies over A and is hidden; C lies over B only, so it has room.
        {"a chain", {{500, 300}, {640, 300}, {780, 300}}, {true, false, true}},
        {"a crowd", {{500, 300}, {510, 305}, {490, 295}, {1200, 300}}, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelsToShow(c.places, size), c.shown) << c.what;
    }
    EXPECT_EQ(labelsToShow({{500, 300}, {560, 310}}, {-180, -34}), (std::vector<bool>{true, false}))
        << "a size read from a flipped rect";
}

} // namespace
} // namespace ridgeline
