/*
 * Checks the generated geometry of walls, buildings and props by measuring the returned parts
 * rather than comparing them with fixed lists. Wall pieces are tested as flat rectangles whose
 * areas must add up to the wall without its openings. Buildings are probed with points: a point
 * inside a solid part is blocked, any other is free, and rows of such points stand in for lines of
 * fire and for walls without a way out. Parts are otherwise found by name, so renaming one in the
 * layout code breaks these tests or, where absence is expected, lets them pass unnoticed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levelplay/scenery/BuildingLayout.h"
#include "levelplay/scenery/PropLayout.h"

namespace ridgeline {
namespace {

float area(const WallRect& r) { return (r.x1 - r.x0) * (r.y1 - r.y0); }
// The comparisons are strict, so rectangles that only share an edge do not overlap. Neighbouring
// pieces and openings touch in just that way.
bool overlaps(const WallRect& a, const WallRect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// One wall with its openings, each written as x0, x1, y0, y1. The door {2.4, 3.6, 0, 2.2} is
// therefore 1.2 wide and 2.2 high, starting at the floor.
struct WallCase {
    const char* name;
    float length, height;
    std::vector<WallRect> openings;
    float openArea; // of the openings inside the wall, merged
};

class WallPiecesTable : public testing::TestWithParam<WallCase> {};

// No single check is enough. Staying inside the wall, clear of the openings and of each other
// still allows gaps; only with the area sum at the end is the wall known to be filled. For the
// door case that is 18 - 2.64 = 15.36 of solid wall.
TEST_P(WallPiecesTable, PiecesFillTheWallRoundItsOpeningsWithoutOverlap) {
    const WallCase& c = GetParam();
    const std::vector<WallRect> pieces = wallPieces(c.length, c.height, c.openings);
    float solid = 0.0f;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const WallRect& p = pieces[i];
        EXPECT_GT(area(p), 0.0f) << "piece " << i;
        EXPECT_GE(p.x0, 0.0f);
        EXPECT_LE(p.x1, c.length);
        EXPECT_GE(p.y0, 0.0f);
        EXPECT_LE(p.y1, c.height);
        for (const WallRect& o : c.openings) EXPECT_FALSE(overlaps(p, o)) << "piece " << i << " fills an opening";
        for (std::size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(overlaps(p, pieces[j])) << i << " and " << j;
        solid += area(p);
    }
    EXPECT_NEAR(solid + c.openArea, c.length * c.height, 1e-3f);
}

// The open area counts what wallPieces leaves free. The overlapping pair leaves its whole bounding
// box, x 1 to 4 and y 0.5 to 2, so 4.5 and not the 3.5 the two openings cover themselves. The
// opening past the end counts only up to x 4, which gives 0.5. The names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Walls, WallPiecesTable,
    testing::Values(WallCase{"plain", 6, 3, {}, 0},
                    WallCase{"door", 6, 3, {{2.4f, 3.6f, 0, 2.2f}}, 1.2f * 2.2f},
                    WallCase{"doorAndTwoWindows", 9, 3, {{1, 2, 1, 2}, {4, 5, 0, 2.2f}, {7, 8, 1, 2}}, 1 + 2.2f + 1},
                    WallCase{"openingPastTheEnd", 4, 3, {{3.5f, 5, 1, 2}}, 0.5f},
                    WallCase{"fullHeightGap", 4, 3, {{1, 2, 0, 3}}, 3},
                    // Two openings overlapping along the wall become one column spanning both.
                    WallCase{"overlapping", 6, 3, {{1, 3, 1, 2}, {2, 4, 0.5f, 1.5f}}, 3 * 1.5f},
                    WallCase{"outsideTheWall", 4, 3, {{5, 6, 1, 2}}, 0}),
    [](const testing::TestParamInfo<WallCase>& info) { return std::string(info.param.name); });

// A zero length or a negative height gives an empty list, not pieces of zero or negative area.
TEST(WallPieces, ANothingWallHasNoPieces) {
    EXPECT_TRUE(wallPieces(0, 3, {}).empty());
    EXPECT_TRUE(wallPieces(4, -1, {}).empty());
}

// Whether a point lies inside any solid part (walls are never turned).
bool insideSolid(const std::vector<ModelPart>& parts, glm::vec3 p) {
    // Compares the distance from the part's centre with half its size on each axis. A point
    // exactly on a face counts as outside, so probes should lie clearly within a part. Parts not
    // marked solid are skipped.
    return std::any_of(parts.begin(), parts.end(), [&](const ModelPart& part) {
        if (!part.solid) return false;
        const glm::vec3 d = glm::abs(p - part.position);
        return d.x < part.size.x * 0.5f && d.y < part.size.y * 0.5f && d.z < part.size.z * 0.5f;
    });
}

// Returns the first part of that name, or null. The pointer leads into the vector passed in, so
// that vector must outlive it; with a temporary it is good only until the end of the statement.
const ModelPart* find(const std::vector<ModelPart>& parts, const std::string& name) {
    const auto it = std::find_if(parts.begin(), parts.end(), [&](const ModelPart& p) { return p.name == name; });
    return it == parts.end() ? nullptr : &*it;
}

TEST(BuildingLayout, AClosedBuildingIsOneSolidBlockOfItsSizeWithItsFaceDressed) {
    BuildingPlan plan;
    plan.size = {9, 5, 8};
    plan.sideWindows = 1;
    const std::vector<ModelPart> parts = buildingParts(plan);
    const auto solids = std::count_if(parts.begin(), parts.end(), [](const ModelPart& p) { return p.solid; });
    EXPECT_EQ(solids, 1);
    const ModelPart* walls = find(parts, "Walls");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->size, plan.size);
    // A part's position is its centre, so a block 5 high standing on the ground has its centre at
    // 2.5.
    EXPECT_FLOAT_EQ(walls->position.y, 2.5f);
    EXPECT_NE(find(parts, "Front Door Leaf"), nullptr);
    // One storey (5 m over 3 m storeys): two windows front and back, one on each side.
    const auto panes = std::count_if(parts.begin(), parts.end(), [](const ModelPart& p) { return p.name.ends_with(" Pane"); });
    EXPECT_EQ(panes, 2 + 2 + 1 + 1);
    EXPECT_NE(find(parts, "Parapet"), nullptr);
    EXPECT_NE(find(parts, "Water Tank"), nullptr);
    // A lookout's roof: solid to stand on, a low kerb to shoot over and nothing standing on it.
    plan.parapet = 0.25f;
    const std::vector<ModelPart> lookout = buildingParts(plan);
    EXPECT_TRUE(insideSolid(lookout, {0.0f, plan.size.y + 0.2f, 0.0f}));
    for (const ModelPart& p : lookout) {
        EXPECT_NE(p.name, "Water Tank");
        if (p.name == "Parapet") {
            EXPECT_LE(p.position.y + p.size.y * 0.5f, plan.size.y + 0.25f + 0.25f + 1e-4f);
        }
    }
    // A height of zero leaves the parapet out altogether instead of adding a flat part.
    plan.parapet = 0.0f;
    EXPECT_EQ(find(buildingParts(plan), "Parapet"), nullptr);
}

TEST(BuildingLayout, AnOpenBuildingLeavesItsWindowsClearAndItsWallsAndBackDoorSolid) {
    BuildingPlan plan;
    plan.size = {7, 3.4f, 7};
    plan.windows = 3;
    plan.interior = true;
    const std::vector<ModelPart> parts = buildingParts(plan);
    const float front = plan.size.z * 0.5f - 0.15f; // inside the front wall
    // The line of fire through each front window, at a standing head's height and near the sill.
    for (const float x : {-2.33f, 0.0f, 2.33f}) {
        for (const float y : {1.0f, 1.6f, 2.2f}) {
            // Walks from z 3.65, just outside the front face at 3.5, towards the middle of the
            // room in steps of 0.1. This catches solid furniture behind the window as well as a
            // filled opening.
            for (float z = front + 0.3f; z > 0.0f; z -= 0.1f) {
                ASSERT_FALSE(insideSolid(parts, {x, y, z})) << "window at x " << x << " blocked at y " << y << ", z " << z;
            }
        }
    }
    EXPECT_TRUE(insideSolid(parts, {-1.17f, 1.6f, front})) << "between two windows";
    EXPECT_TRUE(insideSolid(parts, {2.33f, 0.5f, front})) << "under a window";
    EXPECT_TRUE(insideSolid(parts, {2.33f, 3.0f, front})) << "over a window";
    EXPECT_TRUE(insideSolid(parts, {plan.size.x * 0.5f - 0.15f, 1.6f, -1.0f})) << "a side wall";
    EXPECT_TRUE(insideSolid(parts, {0.0f, plan.size.y + 0.1f, 0.0f})) << "the ceiling";
    // No way out at the foot of any wall: the back door is shut.
    for (float x = -3.3f; x < 3.3f; x += 0.1f) {
        EXPECT_TRUE(insideSolid(parts, {x, 0.5f, front})) << "front at x " << x;
        EXPECT_TRUE(insideSolid(parts, {x, 0.5f, -plan.size.z * 0.5f + 0.1f})) << "back at x " << x;
    }
    EXPECT_NE(find(parts, "Back Door Leaf"), nullptr);
    EXPECT_EQ(find(parts, "Front Door Leaf"), nullptr);
    // Someone standing in the middle is in a room: nothing solid there.
    for (float y = 0.1f; y < 1.9f; y += 0.2f) EXPECT_FALSE(insideSolid(parts, {0.0f, y, 0.0f}));
    // The single block of a closed building must be absent, since it would fill the room.
    EXPECT_EQ(find(parts, "Walls"), nullptr);
}

TEST(BuildingLayout, APitchedRoofSitsOnTheWallsAndRisesWithItsPitch) {
    BuildingPlan plan;
    plan.size = {8, 3, 6};
    plan.roof = RoofShape::Pitched;
    plan.pitch = 45.0f;
    const std::vector<ModelPart> parts = buildingParts(plan);
    const ModelPart* gables = find(parts, "Gables");
    ASSERT_NE(gables, nullptr);
    EXPECT_EQ(gables->shape, rl::MeshShape::Wedge);
    // The rise is half the depth times the tangent of the pitch: 3 * 1 = 3. The wedge's centre
    // then lies at 4.5, and its underside at 4.5 - 1.5 = 3, the top of the walls.
    EXPECT_NEAR(gables->size.y, 3.0f, 1e-4f); // half the depth at 45 degrees
    EXPECT_NEAR(gables->position.y - gables->size.y * 0.5f, plan.size.y, 1e-4f);
    EXPECT_EQ(find(parts, "Parapet"), nullptr);
    EXPECT_NE(find(parts, "Roof Front"), nullptr);
    EXPECT_NE(find(parts, "Roof Back"), nullptr);
}

TEST(PropLayout, EveryKindHasSolidCoverAndItsClutterIsNeverSolid) {
    for (const PropKind kind : {PropKind::Truck, PropKind::Car, PropKind::MarketStall, PropKind::GantryCrane, PropKind::CargoShip,
                                PropKind::Pine}) {
        const PropLayout layout = propParts(kind, 0.0f, 3);
        EXPECT_FALSE(layout.parts.empty());
        EXPECT_TRUE(std::any_of(layout.parts.begin(), layout.parts.end(), [](const ModelPart& p) { return p.solid; }))
            << static_cast<int>(kind);
        // Solid pieces belong in parts. Whatever goes into detail must not block anything, for
        // every kind listed here.
        for (const ModelPart& p : layout.detail) EXPECT_FALSE(p.solid) << p.name;
    }
}

TEST(PropLayout, TheSeedVariesAPropAndTheSameSeedRepeatsIt) {
    auto names = [](const PropLayout& l) {
        std::vector<std::string> out;
        for (const ModelPart& p : l.parts) out.push_back(p.name);
        return out;
    };
    EXPECT_EQ(names(propParts(PropKind::Truck, 0, 4)), names(propParts(PropKind::Truck, 0, 4)));
    bool differs = false;
    // Tries seeds 1 to 7 against seed 0 and stops at the first difference. Only part names are
    // compared, so a seed that merely moved or resized parts would not count.
    for (int seed = 1; seed < 8 && !differs; ++seed) differs = names(propParts(PropKind::Truck, 0, seed)) != names(propParts(PropKind::Truck, 0, 0));
    EXPECT_TRUE(differs) << "every truck carries the same load";
    // A pine's size is its height: its top cone reaches about it.
    float top = 0.0f;
    // Takes the highest top edge of all parts, centre plus half the height. The loop may run over
    // a member of the returned temporary, because binding it to the range keeps the whole layout
    // alive.
    for (const ModelPart& p : propParts(PropKind::Pine, 20.0f, 1).parts) top = std::max(top, p.position.y + p.size.y * 0.5f);
    EXPECT_NEAR(top, 20.0f, 2.0f);
}

} // namespace
} // namespace ridgeline
