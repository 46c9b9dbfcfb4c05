/*
 * Checks how pointer input turns into clicks, selection, tints and list scrolling. Pointer calls
 * queue input that takes effect when dispatchPending() runs or a frame reaches its events phase,
 * so a test must do one of these before it expects a result. Clicks go to a Probe, named in
 * onClick by object and method string, which records the call and the selection it saw.
 * ScrollListTest builds on the same fixture and adds a viewport with ten clickable rows, where a
 * press may become either a click or a drag.
 */
#include <gmock/gmock.h>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace rl::test {
namespace {

using testing::ElementsAre;

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = &canvas();
        probe = &world.createObject("Probe").addComponent<Probe>();
        ok = &button("Ok", *root, {-300, 0});
        cancel = &button("Cancel", *root, {300, 0});
        ok->onClick.push_back({&probe->gameObject(), "Probe.Clicked", ""});
    }
    GameObject* root = nullptr;
    Probe* probe = nullptr;
    ui::Button* ok = nullptr;
    ui::Button* cancel = nullptr;
};

TEST_F(ButtonTest, ClickSelectsTheButtonBeforeContentThenCodeListenersRun) {
    std::vector<std::string> order;
    // The text records two things at once: which object was selected and how many content calls
    // had already arrived, so "after 1" proves that onClick ran before this listener.
    ok->addListener([&] {
        order.push_back("code saw " + world.selectedObject()->name() + " after " + std::to_string(probe->calls.size()));
    });
    tap(centreOf(ok->gameObject()));
    EXPECT_THAT(probe->calls, ElementsAre("Clicked"));
    EXPECT_EQ(probe->selectedWhenClicked, "Ok");
    EXPECT_THAT(order, ElementsAre("code saw Ok after 1"));
    EXPECT_EQ(world.selectedObject(), &ok->gameObject());
}

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    const glm::vec2 a = centreOf(ok->gameObject()), b = centreOf(cancel->gameObject());
    ui().pointerDown(0, a);
    ui().pointerUp(0, b);
    ui().dispatchPending();
    EXPECT_TRUE(probe->calls.empty()) << "released on another button";

    ui().pointerDown(1, a);
    // Leaving the button does not cancel the press. Where the release lands decides, and here that
    // is Ok again.
    ui().pointerMove(1, {5, 5});
    ui().pointerMove(1, a);
    ui().pointerUp(1, a);
    ui().dispatchPending();
    EXPECT_EQ(probe->calls.size(), 1u) << "left and came back: still a click";

    tap({5, 5});
    EXPECT_EQ(world.selectedObject(), nullptr) << "a press on nothing clears the selection";
}

TEST_F(ButtonTest, NonInteractableButtonsNeitherClickNorSelect) {
    // Something else is selected first, so the null check below shows that pressing a disabled
    // button clears the selection, and not merely that nothing was selected.
    world.setSelectedObject(&cancel->gameObject());
    ok->interactable = false;
    tap(centreOf(ok->gameObject()));
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_EQ(world.selectedObject(), nullptr);

    ok->interactable = true;
    auto& group = root->addComponent<ui::CanvasGroup>();
    group.interactable = false;
    tap(centreOf(ok->gameObject()));
    EXPECT_TRUE(probe->calls.empty()) << "locked by its canvas group";

    group.interactable = true;
    tap(centreOf(ok->gameObject()));
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(ButtonTest, InputWaitsForTheEventsPhaseOfTheFrame) {
    const glm::vec2 at = centreOf(ok->gameObject());
    ui().pointerDown(0, at);
    ui().pointerUp(0, at);
    EXPECT_TRUE(probe->calls.empty());
    frames();
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(ButtonTest, StateTintsMultiplyTheImageWithoutChangingIt) {
    ui::Image& image = *ok->target();
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    const glm::vec2 at = centreOf(ok->gameObject());
    ui().pointerDown(0, at);
    frames();
    EXPECT_EQ(image.stateTint, ok->pressedColor);
    // The pointer is still down here but off the button, so the pressed tint must go before the
    // release.
    ui().pointerMove(0, {5, 5});
    frames();
    EXPECT_EQ(image.stateTint, ok->normalColor) << "the finger slid off";
    ui().pointerUp(0, {5, 5});
    ok->interactable = false;
    frames();
    EXPECT_EQ(image.stateTint, ok->disabledColor);
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    // The tint is multiplied in at draw time: red is 0.2 times the tint's red, and as color.a is 1
    // the drawn alpha equals the tint's.
    const glm::vec4 drawn = image.drawColor(1.0f);
    EXPECT_FLOAT_EQ(drawn.r, 0.2f * ok->disabledColor.r);
    EXPECT_FLOAT_EQ(drawn.a, ok->disabledColor.a);
}

TEST_F(ButtonTest, AListenerMayHideAndDestroyItsOwnButton) {
    ok->addListener([&] {
        ok->gameObject().setActive(false);
        world.destroy(ok->gameObject());
    });
    tap(centreOf(ok->gameObject()));
    frames(2);
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(root->findChild("Ok"), nullptr);
    // ok no longer points to a live button, so the spot is worked out by hand: the canvas centre
    // at 960 minus the button's offset of 300.
    tap({960 - 300, 540});
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(ButtonTest, CodeListenersOfADestroyedOwnerAreSkippedAndCopiesStartWithoutThem) {
    auto& owner = world.createObject("Owner").addComponent<Probe>();
    int calls = 0;
    // Passing owner ties the listener to that object's life: once owner is destroyed the lambda is
    // skipped and calls stays 0.
    ok->addListener([&] { ++calls; }, &owner);
    GameObject& copy = world.instantiate(ok->gameObject(), root);
    world.destroy(owner.gameObject());
    frames();
    tap(centreOf(ok->gameObject()));
    EXPECT_EQ(calls, 0);
    // The copy keeps the content listener (remapped fields) but not the code one.
    copy.getComponent<ui::RectTransform>()->anchoredPosition = {0, 300};
    tap(centreOf(copy));
    EXPECT_EQ(probe->calls.size(), 2u);
}

// A list generated from a template, as the menus build theirs: each row is
// named by its index and the handler reads the selected object's name.
TEST_F(ButtonTest, GeneratedRowsTellTheirIndexThroughTheSelection) {
    GameObject& list = element("List", *root, {0, 1}, {0, 0}, {400, 0});
    list.getComponent<ui::RectTransform>()->pivot = {0, 1};
    list.addComponent<ui::VerticalLayoutGroup>().spacing = 8;
    // The template never enters the world. It is owned here and instantiate() makes the live
    // copies, so it must stay alive until the loop is done.
    auto rowTemplate = std::make_unique<GameObject>("Row");
    rowTemplate->addComponent<ui::RectTransform>().sizeDelta = {400, 90};
    rowTemplate->addComponent<ui::Image>();
    rowTemplate->addComponent<ui::Button>().onClick.push_back({&probe->gameObject(), "Probe.Clicked", ""});
    for (int i = 0; i < 5; ++i) world.instantiate(*rowTemplate, &list).setName(std::to_string(i));

    tap(centreOf(*list.findChild("3")));
    EXPECT_EQ(probe->selectedWhenClicked, "3");
    tap(centreOf(*list.findChild("0")));
    EXPECT_EQ(probe->selectedWhenClicked, "0");
}

class ScrollListTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        view = &element("View", *root, {0.5f, 0.5f}, {0, 0}, {400, 300});
        view->addComponent<ui::Image>();
        content = &element("Content", *view, {0, 1}, {0, 0}, {0, 0});
        auto& rt = *content->getComponent<ui::RectTransform>();
        // With anchors from {0, 1} to {1, 1} the content is as wide as the view, and the pivot on
        // its top edge makes it grow downwards as its height is fitted to the rows.
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        content->addComponent<ui::VerticalLayoutGroup>().childForceExpandWidth = true;
        content->addComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            ui::Button& row = button(std::to_string(i), *content, {0, 0}, {100, 100});
            row.onClick.push_back({&probe->gameObject(), "Probe.Clicked", ""});
        }
        scroll = &view->addComponent<ui::ScrollRect>();
        scroll->content = content;
        // Without inertia the content rests where a drag leaves it, which the exact position
        // checks need.
        scroll->inertia = false;
    }
    float contentTop() {
        // screenRect is filled in by layout, so layout must run before the read to show the effect
        // of a scroll.
        ui().layout();
        return content->getComponent<ui::RectTransform>()->screenRect.y;
    }
    void drag(glm::vec2 from, glm::vec2 to) {
        ui().pointerDown(0, from);
        for (int i = 1; i <= 4; ++i) ui().pointerMove(0, from + (to - from) * (i / 4.0f));
        ui().pointerUp(0, to);
        ui().dispatchPending();
    }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ui::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollListTest, DraggingARowScrollsTheListInsteadOfClicking) {
    const float top = contentTop(); // the view's top edge: 540 - 150
    EXPECT_FLOAT_EQ(top, 390.0f);
    // Rows are 100 tall, so row 1 is centred at 390 + 150 = 540 and the drag ends at 290, above
    // the view; the scroll follows the pointer all the same.
    const glm::vec2 start = centreOf(*content->findChild("1"));
    drag(start, start - glm::vec2(0, 250));
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_FLOAT_EQ(contentTop(), 390.0f - 250.0f);

    // Clamped: the list's bottom (1000 tall) never rises above the view's bottom.
    drag(centreOf(*view), centreOf(*view) - glm::vec2(0, 5000));
    EXPECT_FLOAT_EQ(contentTop(), 390.0f + 300.0f - 1000.0f);
    drag(centreOf(*view), centreOf(*view) + glm::vec2(0, 5000));
    EXPECT_FLOAT_EQ(contentTop(), 390.0f);

    // A small wobble is still a tap.
    const glm::vec2 row = centreOf(*content->findChild("2"));
    // Three units each way is about 4.2 in all, too little to start a drag, so the release still
    // clicks row 2.
    drag(row, row + glm::vec2(3, 3));
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->selectedWhenClicked, "2");
}

TEST_F(ScrollListTest, TheWheelScrollsAndAGlideSlowsDown) {
    ui().wheel(centreOf(*view), -2.0f); // towards the user: further down the list
    ui().dispatchPending();
    EXPECT_FLOAT_EQ(contentTop(), 390.0f - 2.0f * scroll->scrollSensitivity);

    scroll->inertia = true;
    const glm::vec2 start = centreOf(*view);
    ui().pointerDown(0, start);
    frames();
    ui().pointerMove(0, start - glm::vec2(0, 20));
    frames();
    ui().pointerMove(0, start - glm::vec2(0, 40));
    ui().pointerUp(0, start - glm::vec2(0, 40));
    frames();
    const float released = contentTop();
    frames(10);
    const float later = contentTop();
    EXPECT_LT(later, released) << "keeps moving up after the finger lifts";
    // Long enough for the glide to die out: the velocity must reach exactly zero, and the
    // content's top must not pass its limit of 390 + 300 - 1000 = -310, with 0.01 allowed for
    // rounding.
    frames(600);
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0.0f);
    EXPECT_GE(contentTop(), 390.0f + 300.0f - 1000.0f - 0.01f);
}

} // namespace
} // namespace rl::test
