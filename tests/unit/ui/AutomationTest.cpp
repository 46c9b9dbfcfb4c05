/*
 * Drives the UI through the automation helpers (uiClick, uiSelect, uiSlide, uiType, uiText) and
 * checks both their answer and the effect on the world. An empty string means the action went
 * through; otherwise the text says why it was refused, and the tests match a part of it. The
 * fixture holds one canvas, one button and a Probe whose recorded calls show whether listeners
 * really ran, so a blocked click is proved by its message and by an empty record.
 */
#include <gmock/gmock.h>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiAutomation.h"

namespace rl::test {
namespace {

using testing::HasSubstr;

class AutomationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = &canvas();
        probe = &world.createObject("Probe").addComponent<Probe>();
        play = &button("Play", *root, {0, 0});
        play->onClick.push_back({&probe->gameObject(), "Probe.Clicked", ""});
    }
    GameObject* root = nullptr;
    Probe* probe = nullptr;
    ui::Button* play = nullptr;
};

TEST_F(AutomationTest, ClickPressesThroughTheEventPathAndSelectsFirst) {
    EXPECT_EQ(uiClick(play->gameObject()), "");
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->selectedWhenClicked, "Play");
    EXPECT_EQ(world.selectedObject(), &play->gameObject());
}

TEST_F(AutomationTest, ClickIsRefusedWhenAPlayerCouldNotPressTheButton) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
        const char* error;
    };
    // Lives outside the table because one lambda stores the pop-up here and another destroys it;
    // both capture it by reference.
    GameObject* blocker = nullptr;
    const Case cases[] = {
        {"hidden parent", [&] { root->setActive(false); }, [&] { root->setActive(true); }, "not active in the hierarchy"},
        {"hidden button", [&] { play->gameObject().setActive(false); }, [&] { play->gameObject().setActive(true); },
         "not active in the hierarchy"},
        {"not interactable", [&] { play->interactable = false; }, [&] { play->interactable = true; }, "not interactable"},
        {"locked canvas group", [&] { root->addComponent<ui::CanvasGroup>().interactable = false; },
         [&] { world.destroy(*root->getComponent<ui::CanvasGroup>()); frames(); }, "canvas group"},
        {"covered by a pop-up",
         [&] {
             blocker = &element("PopUp", *root, {0.5f, 0.5f}, {0, 0}, {800, 600});
             // The Image is what catches the pointer. At 800x600 around the canvas centre it lies
             // right over Play, which sits at the centre too.
             blocker->addComponent<ui::Image>();
         },
         [&] { world.destroy(*blocker); frames(); }, "covered by /Canvas/PopUp"},
        {"off screen", [&] { play->gameObject().getComponent<ui::RectTransform>()->anchoredPosition = {3000, 0}; },
         [&] { play->gameObject().getComponent<ui::RectTransform>()->anchoredPosition = {0, 0}; }, "off screen"},
        {"no image to press", [&] { play->target()->raycastTarget = false; }, [&] { play->target()->raycastTarget = true; },
         "not reachable"},
    };
    // Each case blocks the button, expects a refusal, lifts the block and expects a normal click,
    // so no case can pass just because an earlier one left the button unusable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_THAT(uiClick(play->gameObject()), HasSubstr(c.error));
        EXPECT_TRUE(probe->calls.empty());
        c.undo();
        EXPECT_EQ(uiClick(play->gameObject()), "") << "undone";
        // The click after the undo was recorded; without clearing it the empty check of the next
        // case would fail.
        probe->calls.clear();
    }
    EXPECT_THAT(uiClick(*root), HasSubstr("has no Button"));
}

TEST_F(AutomationTest, ClickIsRefusedForARowScrolledOutOfItsViewport) {
    GameObject& view = element("View", *root, {0.5f, 0.5f}, {0, 100}, {400, 200}); // screen y 340..540
    view.addComponent<ui::Image>();
    GameObject& content = element("Content", view, {0.5f, 1}, {0, 0}, {400, 800});
    content.getComponent<ui::RectTransform>()->pivot = {0.5f, 1};
    view.addComponent<ui::ScrollRect>().content = &content;
    ui::Button& row = button("Row", content, {0, 0}, {300, 80});
    // The content's top edge is at screen y 340, so the row is centred at 1040 and spans 1000 to
    // 1080: inside the 1080-high screen but below the viewport's end at 540.
    row.gameObject().getComponent<ui::RectTransform>()->place({0.5f, 1}, {0, -700}, {300, 80}); // on screen, below the view
    EXPECT_THAT(uiClick(row.gameObject()), HasSubstr("/Canvas/View/Content/Row is not reachable"));
    // Zero is the end of the list: the content moves up by 800 - 200 = 600, which brings the row's
    // centre from 1040 to 440, inside 340..540.
    view.getComponent<ui::ScrollRect>()->setNormalizedPosition({0, 0});
    EXPECT_EQ(uiClick(row.gameObject()), "");
}

TEST_F(AutomationTest, VirtualScreenSizeIsSettable) {
    ui().setScreenSize({1280, 720});
    // The canvas scales with the screen: unscaled, half of 1280 is 640 and an offset of 900 would
    // already be outside. At 1920 units across, 960 + 900 = 1860 is still inside, while the 960 +
    // 1000 = 1960 tried next is not.
    play->gameObject().getComponent<ui::RectTransform>()->anchoredPosition = {900, 0}; // past 16:9 at reference width
    EXPECT_EQ(uiClick(play->gameObject()), "");
    play->gameObject().getComponent<ui::RectTransform>()->anchoredPosition = {1000, 0};
    EXPECT_THAT(uiClick(play->gameObject()), HasSubstr("off screen"));
}

TEST_F(AutomationTest, TextSelectSlideAndType) {
    GameObject& label = element("Title", *root, {0.5f, 1}, {0, -60}, {600, 80});
    label.addComponent<ui::Text>().text = "Mission 3";
    std::string out;
    EXPECT_EQ(uiText(label, out), "");
    EXPECT_EQ(out, "Mission 3");
    EXPECT_THAT(uiText(play->gameObject(), out), HasSubstr("has no Text or InputField"));

    GameObject& s = element("Sensitivity", *root, {0.5f, 0}, {0, 100}, {400, 40});
    s.addComponent<ui::Image>();
    auto& slider = s.addComponent<ui::Slider>();
    slider.onValueChanged.push_back({&probe->gameObject(), "Probe.SetLevel", ""});
    EXPECT_EQ(uiSlide(s, 0.3f), "");
    // Values out of range are clamped, so 5.0 reaches the listener as 1.0.
    EXPECT_EQ(uiSlide(s, 5.0f), "");
    EXPECT_THAT(probe->levels, testing::ElementsAre(0.3f, 1.0f));
    EXPECT_EQ(world.selectedObject(), &s);
    slider.interactable = false;
    EXPECT_THAT(uiSlide(s, 0.5f), HasSubstr("not interactable"));
    EXPECT_THAT(uiSlide(label, 0.5f), HasSubstr("has no Slider"));

    GameObject& f = element("Name", *root, {0.5f, 0.5f}, {0, 200}, {600, 90});
    f.addComponent<ui::Image>();
    auto& field = f.addComponent<ui::InputField>();
    field.text = "Player";
    field.onSubmit.push_back({&probe->gameObject(), "Probe.Named", ""});
    EXPECT_EQ(uiSelect(f), "");
    EXPECT_TRUE(ui().editingText());
    // Typing replaces the text instead of appending to it, submits it once to onSubmit and ends
    // the editing that uiSelect began.
    EXPECT_EQ(uiType(f, "Ghost"), "");
    EXPECT_EQ(field.text, "Ghost");
    EXPECT_THAT(probe->texts, testing::ElementsAre("Ghost"));
    EXPECT_FALSE(ui().editingText());
    EXPECT_EQ(uiText(f, out), "");
    EXPECT_EQ(out, "Ghost");
    f.setActive(false);
    EXPECT_THAT(uiType(f, "x"), HasSubstr("not active"));
}

} // namespace
} // namespace rl::test
