/*
 * Checks layout at two levels. The LayoutMath tests call the placement functions directly with
 * boxes and sizes, in a space where y runs up, and compare the rectangles they return. The fixture
 * tests build real objects with layout groups and fitters, run ui().layout() and read sizeDelta
 * and screenRect, where y runs down from the top of the screen. Those values are current only
 * after layout() has run, so a change to the objects needs a new call before the next check.
 */
#include <gmock/gmock.h>

#include "UiTestSupport.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutMath.h"

namespace rl::test {
namespace {

using ui::LinearLayout;
using ui::TextAnchor;

std::string rectText(const Rect& r) {
    return testing::PrintToString(std::vector<float>{r.x, r.y, r.width, r.height});
}

std::vector<std::string> strs(const std::vector<Rect>& rs) {
    std::vector<std::string> out;
    for (const Rect& r : rs) out.push_back(rectText(r));
    return out;
}

TEST(LayoutMath, LinearPlacementTable) {
    const Rect box{0, 0, 300, 400}; // layout space: y up, top edge at 400
    const std::vector<glm::vec2> sizes{{100, 50}, {200, 100}};
    struct Case {
        const char* what;
        // Padding runs left, right, top, bottom. {20, 0, 30, 0} leaves 280 across, so a centred
        // child 100 wide sits at 20 + 90 = 110, and its lower edge is at 400 - 30 - 50 = 320.
        LinearLayout layout;
        // When children share the free height they get equal parts: 400 - 150 leaves 250, so each
        // grows by 125, to 175 and 225.
        std::vector<Rect> want;
    };
    const Case cases[] = {
        {"column from the top-left", {true, 10, {}, TextAnchor::UpperLeft, false, false},
         {{0, 350, 100, 50}, {0, 240, 200, 100}}},
        {"column with padding, centred across", {true, 0, {20, 0, 30, 0}, TextAnchor::UpperCenter, false, false},
         {{110, 320, 100, 50}, {60, 220, 200, 100}}},
        {"column at the bottom", {true, 0, {}, TextAnchor::LowerLeft, false, false}, {{0, 100, 100, 50}, {0, 0, 200, 100}}},
        {"column filling the width", {true, 0, {}, TextAnchor::UpperLeft, true, false},
         {{0, 350, 300, 50}, {0, 250, 300, 100}}},
        {"column sharing the free height", {true, 0, {}, TextAnchor::UpperLeft, false, true},
         {{0, 225, 100, 175}, {0, 0, 200, 225}}},
        {"row from the left, middle", {false, 5, {}, TextAnchor::MiddleLeft, false, false},
         {{0, 175, 100, 50}, {105, 150, 200, 100}}},
        {"row to the right", {false, 0, {}, TextAnchor::UpperRight, false, false}, {{0, 350, 100, 50}, {100, 300, 200, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Rect> got;
        ui::placeLinear(box, c.layout, sizes, got);
        EXPECT_EQ(strs(got), strs(c.want));
    }
    // The width is the widest child plus 5 + 5. The height is 50 + 100, the gap of 10 and 8 + 2 of
    // padding.
    EXPECT_EQ(ui::linearPreferredSize({true, 10, {5, 5, 8, 2}, TextAnchor::UpperLeft, false, false}, sizes),
              glm::vec2(210, 170));
    // In a row the widths add up, 100 + 10 + 200 = 310, and the tallest child sets the height.
    EXPECT_EQ(ui::linearPreferredSize({false, 10, {}, TextAnchor::UpperLeft, false, false}, sizes), glm::vec2(310, 100));
}

TEST(LayoutMath, GridShapeAndPlacement) {
    ui::GridLayout g;
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    EXPECT_EQ(ui::gridShape(g, 7, 330), glm::ivec2(3, 3)); // 3 columns fit in 330 (100+10+100+10+100)
    // Three columns need 3 * 100 + 2 * 10 = 320, so 319 is one short and gives two; seven cells
    // then take four rows, the last one half full.
    EXPECT_EQ(ui::gridShape(g, 7, 319), glm::ivec2(2, 4));
    EXPECT_EQ(ui::gridShape(g, 7, 10), glm::ivec2(1, 7)); // never fewer than one column
    EXPECT_EQ(ui::gridShape(g, 0, 330), glm::ivec2(0, 0));
    g.constraint = ui::GridConstraint::FixedColumnCount;
    g.constraintCount = 4;
    // A fixed column count ignores the width: seven cells in four columns need two rows, even at a
    // width of 10.
    EXPECT_EQ(ui::gridShape(g, 7, 10), glm::ivec2(4, 2));
    g.constraint = ui::GridConstraint::FixedRowCount;
    g.constraintCount = 2;
    // Fixed rows work the other way round: 7 / 2 rounded up gives 4 columns.
    EXPECT_EQ(ui::gridShape(g, 7, 10), glm::ivec2(4, 2));

    g.constraint = ui::GridConstraint::FixedColumnCount;
    g.constraintCount = 2;
    std::vector<Rect> got;
    ui::placeGrid({0, 0, 400, 200}, g, 3, got);
    // With y up, the top row starts at 200 - 50 = 150 and the next one is 50 + 5 lower, at 95.
    EXPECT_EQ(strs(got), strs({{0, 150, 100, 50}, {110, 150, 100, 50}, {0, 95, 100, 50}}));
    g.startAxis = ui::GridAxis::Vertical; // columns first
    // got still holds the earlier result, so placeGrid() must replace the old rectangles;
    // appending would leave six to compare with three.
    ui::placeGrid({0, 0, 400, 200}, g, 3, got);
    EXPECT_EQ(strs(got), strs({{0, 150, 100, 50}, {0, 95, 100, 50}, {110, 150, 100, 50}}));
    EXPECT_EQ(ui::gridPreferredSize(g, 3, 0), glm::vec2(210, 105));
}

// A generated list: copies of a row template under a container that grows to hold them.
class ListLayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& root = canvas();
        list = &element("List", root, {0, 1}, {0, 0}, {400, 0});
        auto& rt = *list->getComponent<ui::RectTransform>();
        rt.pivot = {0, 1};
        auto& group = list->addComponent<ui::VerticalLayoutGroup>();
        group.spacing = 10;
        group.padding = {5, 5, 20, 20};
        group.childForceExpandWidth = true;
        list->addComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
        // Kept outside the world: its copies are what gets laid out, and the fixture owns it for
        // the length of the test.
        templateRow = std::make_unique<GameObject>("Row");
        templateRow->addComponent<ui::RectTransform>().sizeDelta = {100, 60};
    }
    GameObject& addRow(const std::string& name) {
        GameObject& row = world.instantiate(*templateRow, list);
        row.setName(name);
        return row;
    }
    Rect screenOf(GameObject& o) { return o.getComponent<ui::RectTransform>()->screenRect; }

    GameObject* list = nullptr;
    std::unique_ptr<GameObject> templateRow;
};

TEST_F(ListLayoutTest, ActiveChildrenAreStackedInOrderAndTheContainerGrows) {
    GameObject& a = addRow("0");
    GameObject& b = addRow("1");
    GameObject& c = addRow("2");
    b.setActive(false);
    GameObject& plain = world.createObject("NotLaidOut", list); // no RectTransform: not part of the list
    (void)plain;
    ui().layout();

    // Screen y runs down from the canvas top; rows fill the inner width (400 - 10).
    EXPECT_EQ(rectText(screenOf(a)), rectText({5, 20, 390, 60}));
    // The hidden row leaves no gap: 20 + 60 + 10 = 90 is the place row 1 takes once it is active
    // again.
    EXPECT_EQ(rectText(screenOf(c)), rectText({5, 90, 390, 60}));
    EXPECT_EQ(ui().tree().indexOf(b), -1);
    // Two rows, one gap and the padding: 60 + 10 + 60 + 40.
    EXPECT_FLOAT_EQ(list->getComponent<ui::RectTransform>()->sizeDelta.y, 170.0f);
    EXPECT_EQ(rectText(screenOf(*list)), rectText({0, 0, 400, 170}));

    b.setActive(true);
    ui().layout();
    EXPECT_EQ(rectText(screenOf(b)), rectText({5, 90, 390, 60}));
    EXPECT_EQ(rectText(screenOf(c)), rectText({5, 160, 390, 60}));
    EXPECT_FLOAT_EQ(list->getComponent<ui::RectTransform>()->sizeDelta.y, 240.0f);
}

TEST_F(ListLayoutTest, NestedFittersSizeFromTheInsideOut) {
    // A row that is itself a horizontal group of two cells, sized by its own fitter.
    GameObject& row = addRow("0");
    row.addComponent<ui::HorizontalLayoutGroup>().spacing = 4;
    row.addComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
    element("CellA", row, {0.5f, 0.5f}, {0, 0}, {50, 90});
    element("CellB", row, {0.5f, 0.5f}, {0, 0}, {70, 30});
    ui().layout();
    EXPECT_FLOAT_EQ(row.getComponent<ui::RectTransform>()->sizeDelta.y, 90.0f);
    // The row takes the height of its taller cell, 90, and the list adds its padding of 20 + 20.
    // Were the list sized before the row, it would still count the template's height of 60.
    EXPECT_FLOAT_EQ(list->getComponent<ui::RectTransform>()->sizeDelta.y, 130.0f);
    // x is the list's left padding of 5, CellA's width of 50 and the gap of 4.
    EXPECT_EQ(rectText(screenOf(*row.findChild("CellB"))), rectText({59, 20, 70, 30}));
}

TEST_F(UiTest, GridGroupSizesChildrenToTheCell) {
    GameObject& root = canvas();
    GameObject& grid = element("Grid", root, {0, 1}, {0, 0}, {500, 500});
    grid.getComponent<ui::RectTransform>()->pivot = {0, 1};
    auto& g = grid.addComponent<ui::GridLayoutGroup>();
    g.cellSize = {150, 100};
    g.spacing = {20, 20};
    std::vector<GameObject*> cells;
    // Starting at 10x10 shows that the group overwrites each child's own size with the 150x100 of
    // the cell.
    for (int i = 0; i < 4; ++i) cells.push_back(&element(std::to_string(i), grid, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    ui().layout();
    // Three 150-wide cells with 20 gaps fit in 500; the fourth starts the next row.
    EXPECT_EQ(rectText(cells[2]->getComponent<ui::RectTransform>()->screenRect), rectText({340, 0, 150, 100}));
    EXPECT_EQ(rectText(cells[3]->getComponent<ui::RectTransform>()->screenRect), rectText({0, 120, 150, 100}));
}

} // namespace
} // namespace rl::test
