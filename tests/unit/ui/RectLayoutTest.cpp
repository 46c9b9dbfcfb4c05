/*
 * Checks the layout arithmetic first as plain functions and then through real objects. Anchors
 * turn a parent rectangle into a child rectangle, canvasScale picks the number of pixels per
 * layout unit, and a ScreenFrame turns layout rectangles, with y up, into screen rectangles, with
 * y down. The later tests build elements in the fixture's world, where ui().layout() has to run
 * before any screenRect is read. Expected values are written out as numbers, so a change in any of
 * the conventions shows up as a shifted rectangle.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/RectLayout.h"

namespace rl::test {
namespace {

using ui::Anchoring;

// The tolerance is absolute, in the units of the rectangles compared, so callers working with
// large screens pass a wider one.
void expectRect(const Rect& got, const Rect& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.width, want.width, tolerance);
    EXPECT_NEAR(got.height, want.height, tolerance);
}

TEST(RectLayout, AnchorsPivotAndOffsetsPlaceTheRect) {
    const Rect screen{0, 0, 1920, 1080};
    struct Case {
        const char* what;
        Rect parent;
        Anchoring a;
        Rect want;
    };
    // The braces hold minimum anchor, maximum anchor, pivot, offset and size, where the size is
    // added to the span between the anchors. For the partial anchors, the x span is 100 + 0.25 *
    // 400 = 200 to 400 and y is 150; the centre 300 moves by 10 to 310, and a size of 200x40
    // around {310, 150} starts at {210, 130}. A negative total becomes 0 about the pivot: 1920 -
    // 3000 gives width 0 at x 960.
    const Case cases[] = {
        {"centred", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {860, 490, 200, 100}},
        {"top-left corner, pivot at its own top-left", screen, {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}},
         {20, 1000, 100, 50}},
        {"bottom-right corner", screen, {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 80}}, {1610, 10, 300, 80}},
        {"stretched with a margin", screen, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}, {20, 20, 1880, 1040}},
        {"top bar", screen, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}}, {0, 960, 1920, 120}},
        {"partial anchors inside an offset parent", {100, 50, 400, 200},
         {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {0, 40}}, {210, 130, 200, 40}},
        {"a negative size collapses to nothing", screen, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-3000, 0}},
         {960, 0, 0, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectRect(ui::anchoredRect(c.parent, c.a), c.want);
    }
}

TEST(RectLayout, CanvasScaleBlendsWidthAndHeightRatios) {
    struct Case {
        glm::vec2 screen;
        float match;
        float want;
    };
    // Match 0 follows the width ratio and 1 the height ratio. At 0.5 the result is the square root
    // of their product: 1080x1920 gives 0.5625 and 1.778, whose product is 1, and 1x1 gives 1 /
    // sqrt(1920 * 1080) = 1 / 1440.
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},
        {{3840, 2160}, 0.5f, 2.0f},
        {{1280, 720}, 0.5f, 2.0f / 3.0f},
        {{2400, 1080}, 0.5f, std::sqrt(1.25f)}, // 20:9: half way between the two ratios in log space
        {{2400, 1080}, 1.0f, 1.0f},
        {{2400, 1080}, 0.0f, 1.25f},
        {{1080, 1920}, 0.5f, 1.0f},
        {{1, 1}, 0.5f, 1.0f / 1440.0f},
        {{0, 0}, 0.5f, 1.0f / 1440.0f}, // a minimised window counts as 1x1
        {{1920, 1080}, 7.0f, 1.0f},     // match is clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        // The tolerance is relative because the smallest expected scale is about 0.0007, which a
        // fixed 1e-3 would let pass even as 0.
        EXPECT_NEAR(ui::canvasScale(c.screen, {1920, 1080}, c.match), c.want, c.want * 1e-4f);
    }
}

TEST(RectLayout, ScreenFrameFlipsYAndComposesScale) {
    // Scale 0.5 on a screen 540 pixels high. The second rectangle has its top at 1000 + 80 = 1080
    // layout units, the very top of the canvas, so its screen y is 540 - 1080 * 0.5 = 0.
    const ui::ScreenFrame canvas = ui::canvasFrame(0.5f, 540.0f);
    expectRect(canvas.toScreen(Rect{0, 0, 1920, 1080}), {0, 0, 960, 540});
    expectRect(canvas.toScreen(Rect{100, 1000, 50, 80}), {50, 0, 25, 40});
    const glm::vec2 back = canvas.toLayout(glm::vec2(50, 0));
    EXPECT_FLOAT_EQ(back.x, 100.0f);
    EXPECT_FLOAT_EQ(back.y, 1080.0f);

    // Doubling an element about its centre keeps the centre where it was.
    const ui::ScreenFrame doubled = canvas.scaledAbout({125, 1040}, {2, 2});
    // The centre {125, 1040} lies at {62.5, 20} on screen. The doubled size is 50x80 pixels, so
    // the corner is at {62.5 - 25, 20 - 40}; negative positions are not clamped.
    expectRect(doubled.toScreen(Rect{100, 1000, 50, 80}), {37.5f, -20, 50, 80});
}

// Corners, a full-screen backdrop and a centred pop-up at 16:9 .. 20:9 and odd sizes.
class ScreenFitTest : public UiTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(ScreenFitTest, CornersStayOnScreenAndThePopUpFits) {
    const glm::ivec2 size = GetParam();
    ui().setScreenSize(size);
    GameObject& root = canvas();
    GameObject& backdrop = world.createObject("Backdrop", &root);
    backdrop.addComponent<ui::RectTransform>().stretch();
    const glm::vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    std::vector<ui::RectTransform*> marks;
    for (glm::vec2 c : corners) {
        GameObject& o = element("Corner", root, c, {0, 0}, {120, 120});
        // Using the corner as both anchor and pivot keeps the whole mark inside the canvas,
        // touching the edges.
        o.getComponent<ui::RectTransform>()->pivot = c;
        marks.push_back(o.getComponent<ui::RectTransform>());
    }
    GameObject& popup = element("PopUp", root, {0.5f, 0.5f}, {0, 0}, {1200, 600});
    ui().layout();

    const glm::vec2 screen(glm::max(size, glm::ivec2(1))); // 0x0 counts as 1x1
    // Rounding errors grow with the coordinates, so the tolerance does too: 0.01 pixel up to a
    // width of 1000, about 0.03 at 2960.
    const float tolerance = 0.01f * std::max(1.0f, screen.x / 1000.0f);
    expectRect(backdrop.getComponent<ui::RectTransform>()->screenRect, {0, 0, screen.x, screen.y}, tolerance);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect r = marks[i]->screenRect;
        // A size of 0x0 could end in a division by zero, and this stops the test before NaN or
        // infinity reaches the comparisons.
        ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height));
        const glm::vec2 corner = corners[i] * screen;
        // Each mark touches its corner of the screen (y flips: anchor y 0 is the bottom row).
        EXPECT_NEAR(corners[i].x == 0 ? r.x : r.x + r.width, corner.x, tolerance);
        EXPECT_NEAR(corners[i].y == 0 ? r.y + r.height : r.y, screen.y - corner.y, tolerance);
        EXPECT_GE(r.x, -tolerance);
        EXPECT_LE(r.x + r.width, screen.x + tolerance);
    }
    if (size.x >= 1000) { // real phone and desktop screens
        const Rect p = popup.getComponent<ui::RectTransform>()->screenRect;
        EXPECT_GE(p.x, 0.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.x + p.width, screen.x);
        EXPECT_LE(p.y + p.height, screen.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         testing::Values(glm::ivec2(1920, 1080), glm::ivec2(2400, 1080), glm::ivec2(1280, 720),
                                         glm::ivec2(2340, 1080), glm::ivec2(2960, 1440), glm::ivec2(1, 1),
                                         glm::ivec2(0, 0)));

// The scale is set on the object's transform, not on the RectTransform. Halving 400x200 about
// {960, 540} gives 200x100 at {860, 490}, and the child, pinned to the panel's top-left corner,
// keeps that corner while 100x50 becomes 50x25.
TEST_F(UiTest, ElementScaleAppliesToItsChildrenAboutThePivot) {
    GameObject& root = canvas();
    GameObject& panel = element("Panel", root, {0.5f, 0.5f}, {0, 0}, {400, 200});
    GameObject& inner = element("Inner", panel, {0, 1}, {0, 0}, {100, 50});
    inner.getComponent<ui::RectTransform>()->pivot = {0, 1};
    panel.transform().localScale = {0.5f, 0.5f, 1.0f};
    ui().layout();
    // The panel shrinks about its centre (960, 540); its top-left child shrinks with it.
    expectRect(panel.getComponent<ui::RectTransform>()->screenRect, {860, 490, 200, 100});
    expectRect(inner.getComponent<ui::RectTransform>()->screenRect, {860, 490, 50, 25});
}

} // namespace
} // namespace rl::test
