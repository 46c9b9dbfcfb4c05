/*
 * Checks which element a pointer at a given point hits. Two buttons overlap, and hitName() turns
 * the result of ui().raycast() into an object name or "none". The table test changes one thing per
 * case and then probes three points: the overlap, where the answer varies, and a spot on Below
 * alone and an empty corner, where it must not. Two further tests cover the order of whole
 * canvases and clipping by a scroll viewport.
 */
#include <cctype>
#include <functional>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"

namespace rl::test {
namespace {

// Two overlapping buttons on a canvas; the later sibling is drawn on top.
class HitTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = &canvas();
        below = &button("Below", *root, {0, 0}, {400, 200});
        above = &button("Above", *root, {100, 0}, {400, 200});
        // Both buttons are 400 wide: Below covers x 760 to 1160 and Above 860 to 1260. So 1010
        // lies in both and 780 in Below alone.
        overlap = {960 + 50, 540};
        onlyBelow = {960 - 180, 540};
    }
    std::string hitName(glm::vec2 p) {
        GameObject* o = ui().raycast(p);
        return o ? o->name() : "none";
    }

    GameObject* root = nullptr;
    ui::Button* below = nullptr;
    ui::Button* above = nullptr;
    glm::vec2 overlap, onlyBelow;
};

struct HitCase {
    const char* what;
    std::function<void(HitTest&)> change;
    const char* atOverlap;
};
// GoogleTest picks up this overload when it prints a parameter; without it a failing case would be
// shown as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

// The members are protected in the fixtures. The using lines make them public here so that
// addLabel() and the lambdas in the table can reach them.
class HitCaseTest : public HitTest, public testing::WithParamInterface<HitCase> {
public:
    using HitTest::above;
    using HitTest::below;
    using HitTest::element;
    using HitTest::root;
};

TEST_P(HitCaseTest, TopmostElementWinsAndWhatDoesNotCatchPointersLetsThemThrough) {
    GetParam().change(*this);
    EXPECT_EQ(hitName(overlap), GetParam().atOverlap);
    EXPECT_EQ(hitName(onlyBelow), "Below");
    EXPECT_EQ(hitName({5, 5}), "none");
}

GameObject& addLabel(HitTest& t, bool catches) {
    // The cast holds because the table's functions are run by HitCaseTest alone, which passes
    // itself as the HitTest.
    auto& self = static_cast<HitCaseTest&>(t);
    // Over the overlap only, clear of the part where just Below shows.
    GameObject& label = self.element("Label", *self.root, {0.5f, 0.5f}, {50, 0}, {40, 40});
    auto& text = label.addComponent<ui::Text>();
    text.text = "over";
    text.raycastTarget = catches;
    return label;
}

HitCaseTest& as(HitTest& t) { return static_cast<HitCaseTest&>(t); }

INSTANTIATE_TEST_SUITE_P(
    Cases, HitCaseTest,
    testing::Values(
        HitCase{"later sibling on top", [](HitTest&) {}, "Above"},
        HitCase{"inactive element is not there", [](HitTest& t) { as(t).above->gameObject().setActive(false); }, "Below"},
        HitCase{"disabled image is not there", [](HitTest& t) { as(t).above->target()->setEnabled(false); }, "Below"},
        HitCase{"no raycast target lets pointers through", [](HitTest& t) { as(t).above->target()->raycastTarget = false; },
                "Below"},
        HitCase{"non-interactable button still covers", [](HitTest& t) { as(t).above->interactable = false; }, "Above"},
        HitCase{"plain label does not cover", [](HitTest& t) { addLabel(t, false); }, "Above"},
        HitCase{"label with raycastTarget covers", [](HitTest& t) { addLabel(t, true); }, "Label"},
        HitCase{"canvas group that does not block lets pointers through",
                [](HitTest& t) { as(t).above->gameObject().addComponent<ui::CanvasGroup>().blocksRaycasts = false; }, "Below"},
        HitCase{"sibling order decides, not creation order",
                [](HitTest& t) {
                    // Taking Below out and putting it back makes it the last child, so it now lies
                    // over Above although it was created first.
                    as(t).below->gameObject().setParent(nullptr);
                    as(t).below->gameObject().setParent(as(t).root);
                },
                "Below"}),
    [](const testing::TestParamInfo<HitCase>& info) {
        std::string name;
        // Test names may hold letters, digits and underscores, so other characters become
        // underscores: "plain label does not cover" gives plain_label_does_not_cover. The cast is
        // needed because isalnum() is undefined for negative char values.
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(HitTest, HigherSortingOrderCanvasIsOnTop) {
    GameObject& popupCanvas = canvas("PopUps", 5);
    button("Blocker", popupCanvas, {0, 0}, {2000, 2000});
    EXPECT_EQ(hitName(onlyBelow), "Blocker");
    // Changed on a live canvas: the next raycast must already follow the new order.
    popupCanvas.getComponent<ui::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(hitName(onlyBelow), "Below");
}

TEST_F(HitTest, ScrollViewportClipsPointers) {
    // A 300x300 viewport holding a tall list; the row below the fold is hidden.
    GameObject& view = element("View", *root, {0, 1}, {0, 0}, {300, 300});
    view.getComponent<ui::RectTransform>()->pivot = {0, 1};
    view.addComponent<ui::Image>();
    GameObject& content = element("Content", view, {0, 1}, {0, 0}, {300, 1000});
    content.getComponent<ui::RectTransform>()->pivot = {0, 1};
    auto& scroll = view.addComponent<ui::ScrollRect>();
    scroll.content = &content;
    ui::Button& visible = button("Visible", content, {0, 0}, {100, 100});
    visible.gameObject().getComponent<ui::RectTransform>()->place({0, 1}, {150, -50}, {100, 100});
    ui::Button& hidden = button("Hidden", content, {0, 0}, {100, 100});
    // Centred 450 below the list's top, the row spans 400 to 500, outside the 300-high viewport.
    // Scrolling by 350 later moves its centre to 100, inside it.
    hidden.gameObject().getComponent<ui::RectTransform>()->place({0, 1}, {150, -450}, {100, 100});

    EXPECT_EQ(hitName(centreOf(visible.gameObject())), "Visible");
    EXPECT_EQ(hitName(centreOf(hidden.gameObject())), "none"); // outside the viewport: nothing there takes it

    // Scrolled into view, it takes pointers.
    scroll.scrollBy({0, 350});
    EXPECT_EQ(hitName(centreOf(hidden.gameObject())), "Hidden");
}

} // namespace
} // namespace rl::test
