// The bots' way on foot: the grid search on drawn maps, and the expert
// getting into a walled yard through its gate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "platform/kits/shooter/walkplan/WalkGrid.h"
#include "platform/kits/shooter/walkplan/WalkRoute.h"

namespace rl::test {
namespace {

// A map drawn row by row (row 0 at z = 0): '.' ground, '#' nothing stands
// there, digits ground that high in tenths of a metre... '9' is 0.9 m, 'W' a
// wall's top (2.8 m): ground to the probe, but no step reaches it.
struct DrawnMap {
    std::vector<std::string> rows;
    int probes = 0;

    std::optional<float> at(glm::vec2 p) {
        ++probes;
        const int c = static_cast<int>(std::floor(p.x));
        const int r = static_cast<int>(std::floor(p.y));
        const char cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (cell == '#') return std::nullopt;
        if (cell == 'W') return 2.8f;
        if (cell >= '0' && cell <= '9') return (cell - '0') * 0.1f;
        return 0.0f;
    }
    WalkGrid grid() {
        return WalkGrid({0, 0}, 1.0f, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                        [this](glm::vec2 p) { return at(p); });
    }
    // Every leg of the way stays on cells one could stand on and climb between.
    bool walkable(glm::vec2 from, const std::vector<glm::vec2>& way) {
        for (const glm::vec2& to : way) {
            for (int i = 0; i <= 40; ++i) {
                const glm::vec2 p = from + (to - from) * (i / 40.0f);
                const std::optional<float> g = at(p);
                if (!g || *g > 0.55f) return false;
            }
            from = to;
        }
        return true;
    }
};

TEST(WalkGrid, FindsTheWayRoundWallsAndThroughGates) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        glm::vec2 from, to;
        bool found;
        float throughX; // a way found passes row 5 near this x (negative: not checked)
    };
    const std::vector<std::string> yard = {
        "..............",
        "..............",
        "..............",
        "..............",
        "..............",
        "WWWWWWWWWW..WW",
        "..............",
        "..............",
    };
    const std::vector<std::string> closedYard = {
        "..............",
        "..............",
        "WWWWWWWWWWWWWW",
        "..............",
        "..............",
        "##############",
        "..............",
        "..............",
    };
    const std::vector<std::string> steps = {
        "......",
        "......",
        "123459",
        "......",
        "......",
        "......",
    };
    const Case cases[] = {
        {"a gate at the far end of the wall", yard, {1.5f, 1.5f}, {1.5f, 7.5f}, true, 11.0f},
        {"no gate anywhere", closedYard, {1.5f, 0.5f}, {1.5f, 7.5f}, false, -1.0f},
        {"the goal on the wall's top", yard, {1.5f, 1.5f}, {3.5f, 5.5f}, false, -1.0f},
        {"the goal off the map", yard, {1.5f, 1.5f}, {30.0f, 7.5f}, false, -1.0f},
        {"low steps are climbed, a high one is not", steps, {5.5f, 0.5f}, {5.5f, 5.5f}, true, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnMap map{c.rows};
        WalkGrid grid = map.grid();
        const std::vector<glm::vec2> way = grid.route(c.from, c.to);
        ASSERT_EQ(!way.empty(), c.found);
        if (!c.found) continue;
        EXPECT_NEAR(way.back().x, std::floor(c.to.x) + 0.5f, 1e-4f);
        EXPECT_NEAR(way.back().y, std::floor(c.to.y) + 0.5f, 1e-4f);
        EXPECT_TRUE(map.walkable(c.from, way));
        if (c.throughX >= 0.0f) {
            bool passed = false;
            for (const glm::vec2& p : way) passed = passed || (std::abs(p.y - 5.5f) < 1.01f && std::abs(p.x - c.throughX) < 1.6f);
            EXPECT_TRUE(passed);
        }
    }
}

TEST(WalkGrid, OpenGroundIsOneStraightLegAndLooksAtFewCells) {
    DrawnMap map{std::vector<std::string>(60, std::string(60, '.'))};
    WalkGrid grid = map.grid();
    const std::vector<glm::vec2> way = grid.route({2.5f, 2.5f}, {40.5f, 30.5f});
    ASSERT_EQ(way.size(), 1u);
    EXPECT_EQ(way[0], glm::vec2(40.5f, 30.5f));
    // The search goes for the goal instead of flooding the whole map.
    EXPECT_LT(map.probes, 60 * 60 / 2);
}

TEST(WalkGrid, NeverCutsACornerBetweenTwoShutCells) {
    DrawnMap map{{
        "....",
        ".#..",
        "..#.",
        "....",
    }};
    WalkGrid grid = map.grid();
    const std::vector<glm::vec2> way = grid.route({1.5f, 2.5f}, {2.5f, 1.5f});
    ASSERT_FALSE(way.empty());
    EXPECT_GT(way.size(), 1u); // the diagonal between the two blocks is no way
    EXPECT_TRUE(map.walkable({1.5f, 2.5f}, way));
}

// A yard like the desert camp's: a long wall with its gate at one end, the
// last enemy pressed against the inside of the wall right in front of the
// player. Walking at him only slides along the wall; the way is the gate.
TEST_F(KitTest, TheExpertEntersAWalledYardByItsGate) {
    loadLevel();
    block("Wall", {-6.0f, 1.4f, 5.0f}, {22.0f, 2.8f, 0.8f});
    block("Far Wall", {0.0f, 1.4f, 20.0f}, {30.0f, 2.8f, 0.8f});
    block("West Wall", {-15.0f, 1.4f, 12.5f}, {0.8f, 2.8f, 15.8f});
    block("East Wall", {15.0f, 1.4f, 12.5f}, {0.8f, 2.8f, 15.8f});
    // The gate: from x = 5 to x = 15.
    dummy("Guard", {-2.0f, 0.0f, 6.2f}, 50.0f);
    arm(slot::Carbine, 120);
    EXPECT_FALSE(WalkRoute::openBetween(body().position(), {-2.0f, 0.0f, 6.2f}));
    const std::vector<glm::vec3> way = WalkRoute::find(body().position(), {-2.0f, 0.0f, 6.2f});
    ASSERT_FALSE(way.empty());
    EXPECT_TRUE(std::any_of(way.begin(), way.end(), [](const glm::vec3& p) { return p.x > 5.0f && std::abs(p.z - 5.0f) < 1.5f; }));
    out("bot.clear within 60");
    EXPECT_EQ(out("enemies"), "0");
}

} // namespace
} // namespace rl::test
