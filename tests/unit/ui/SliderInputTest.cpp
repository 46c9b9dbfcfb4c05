/*
 * Drives a slider and a text field with the input a player would give and checks what their
 * listeners receive. Pointer, text and key events go into ui(), and dispatchPending() follows
 * before results are checked; values set from code need no such step. Both fixtures attach
 * listeners in two ways, as operations named like content does and as C++ callbacks, and record
 * the calls in order. What is drawn, such as the fill, the handle, the shown text and the
 * placeholder, catches up only when ui().layout() runs.
 */
#include <gmock/gmock.h>

#include "UiTestSupport.h"

namespace rl::test {
namespace {

using testing::ElementsAre;

// A 400x40 slider in the middle of the screen: track x 760..1160.
class SliderTest : public UiTest {
protected:
    // The fill and the handle each sit in a stretched area, so the slider can place them relative
    // to the full track.
    void SetUp() override {
        UiTest::SetUp();
        GameObject& root = canvas();
        probe = &world.createObject("Probe").addComponent<Probe>();
        GameObject& o = element("Volume", root, {0.5f, 0.5f}, {0, 0}, {400, 40});
        o.addComponent<ui::Image>();
        slider = &o.addComponent<ui::Slider>();
        GameObject& area = world.createObject("Fill Area", &o);
        area.addComponent<ui::RectTransform>().stretch();
        fill = &world.createObject("Fill", &area);
        fill->addComponent<ui::RectTransform>().stretch();
        fill->addComponent<ui::Image>().raycastTarget = false;
        GameObject& slide = world.createObject("Handle Slide Area", &o);
        slide.addComponent<ui::RectTransform>().stretch();
        // The slider decides where the handle lies along the track. The 30 is its width, while the
        // 10 is added to the track's height of 40, so the handle is 50 high.
        handle = &element("Handle", slide, {0, 0}, {0, 0}, {30, 10});
        handle->addComponent<ui::Image>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        // With an empty argument the listener receives the slider's new value.
        slider->onValueChanged.push_back({&probe->gameObject(), "Probe.SetLevel", ""});
        slider->addListener([this](float v) { codeValues.push_back(v); });
    }
    // Turns a slider position into a screen point on the track's centre line, so 0.75 gives x
    // 1060. Values outside 0 to 1 give points beyond the ends, which the tests use on purpose.
    glm::vec2 at(float t) { return {760 + 400 * t, 540}; }
    // Runs the layout first, because a changed value does not move the rectangles by itself.
    Rect screenOf(GameObject& o) {
        ui().layout();
        return o.getComponent<ui::RectTransform>()->screenRect;
    }

    Probe* probe = nullptr;
    ui::Slider* slider = nullptr;
    GameObject* fill = nullptr;
    GameObject* handle = nullptr;
    std::vector<float> codeValues;
};

TEST_F(SliderTest, PressingAndDraggingMoveTheValueAndRunListenersOnChange) {
    // Selecting another object first makes the check below meaningful: "Volume" can only be seen
    // by the listener if the press moved the selection before calling it.
    world.setSelectedObject(&probe->gameObject());
    ui().pointerDown(0, at(0.75f));
    ui().dispatchPending();
    EXPECT_FLOAT_EQ(slider->value, 0.75f);
    EXPECT_EQ(probe->selectedAtLevel, "Volume") << "selected before its listeners run";

    ui().pointerMove(0, at(0.25f));
    ui().pointerMove(0, at(0.25f) + glm::vec2(0, 200)); // off the track vertically: only x counts
    ui().pointerMove(0, at(-1.0f));                     // past the start: clamped
    ui().pointerMove(0, at(-2.0f));                     // still 0: no new call
    ui().pointerUp(0, at(-2.0f));
    ui().dispatchPending();
    // The press and four moves give 0.75, 0.25, 0.25, 0 and 0. Only the three that differ from the
    // value before them reach the listeners, and letting go adds none.
    EXPECT_THAT(probe->levels, ElementsAre(0.75f, 0.25f, 0.0f));
    EXPECT_THAT(codeValues, ElementsAre(0.75f, 0.25f, 0.0f));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    // A quarter of the 400 pixel track makes the fill 100 wide and puts the handle's centre at 760
    // + 100 = 860.
    slider->setValue(0.25f);
    const Rect area = screenOf(slider->gameObject());
    const Rect f = screenOf(*fill);
    EXPECT_FLOAT_EQ(f.x, area.x);
    EXPECT_FLOAT_EQ(f.width, 100.0f);
    const Rect h = screenOf(*handle);
    EXPECT_FLOAT_EQ(h.x + h.width * 0.5f, 860.0f);
    EXPECT_FLOAT_EQ(h.height, area.height + 10.0f);

    // Only the direction changes. The fill keeps its width of 100 but now grows from the right
    // end, and the next layout picks this up.
    slider->direction = ui::SliderDirection::RightToLeft;
    EXPECT_FLOAT_EQ(screenOf(*fill).x, 1160.0f - 100.0f);
}

TEST_F(SliderTest, CodeSetsClampRoundAndNotifyOnlyOnChange) {
    // The first call stores 0.4 silently and the second changes nothing, so neither is recorded. 7
    // is clamped to the maximum of 1. After the range is widened to 10 and limited to whole
    // numbers, 6.6 is rounded to 7, which is 0.7 of the range.
    slider->setValueWithoutNotify(0.4f);
    slider->setValue(0.4f);
    slider->setValue(7.0f);
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->setValue(6.6f);
    EXPECT_THAT(probe->levels, ElementsAre(1.0f, 7.0f));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);

    // A listener that names its own argument gets that instead of the value.
    slider->onValueChanged = {{&probe->gameObject(), "Probe.SetLevel", "0.5"}};
    // The value has to differ from the current 7, or the listener would not run at all.
    slider->setValue(2.0f);
    EXPECT_FLOAT_EQ(probe->levels.back(), 0.5f);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresTheFinger) {
    slider->interactable = false;
    ui().pointerDown(0, at(0.8f));
    ui().pointerMove(0, at(0.2f));
    ui().pointerUp(0, at(0.2f));
    ui().dispatchPending();
    EXPECT_FLOAT_EQ(slider->value, 0.0f);
    EXPECT_TRUE(probe->levels.empty());
}

// Submitting and ending an edit are recorded apart, on the recorder and on the probe, while events
// keeps both in one list so that their order can be checked.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& root = canvas();
        recorder = &world.createObject("Recorder").addComponent<Recorder>();
        probe = &world.createObject("Probe").addComponent<Probe>();
        GameObject& o = element("Name", root, {0.5f, 0.5f}, {0, 200}, {600, 90});
        o.addComponent<ui::Image>();
        field = &o.addComponent<ui::InputField>();
        GameObject& shown = world.createObject("Text", &o);
        shown.addComponent<ui::RectTransform>().stretch();
        field->textComponent = &shown.addComponent<ui::Text>();
        placeholder = &world.createObject("Placeholder", &o);
        placeholder->addComponent<ui::RectTransform>().stretch();
        placeholder->addComponent<ui::Text>().text = "Enter your name";
        field->placeholder = placeholder;
        field->onSubmit.push_back({&recorder->gameObject(), "Recorder.Add", ""});
        field->onEndEdit.push_back({&probe->gameObject(), "Probe.Named", ""});
        field->addSubmitListener([this](const std::string& s) { events.push_back("submit " + s); });
        field->addEndEditListener([this](const std::string& s) { events.push_back("end " + s); });
        // A second thing to tap, well below the field, for taking the focus away.
        elsewhere = &button("Elsewhere", root, {0, -300});
    }
    void type(const std::string& utf8) {
        ui().textInput(utf8);
        ui().dispatchPending();
    }
    // Returns whether the UI used the key, which is known before the listeners run.
    bool key(const std::string& name) {
        const bool taken = ui().keyDown(name);
        ui().dispatchPending();
        return taken;
    }

    Recorder* recorder = nullptr;
    Probe* probe = nullptr;
    ui::InputField* field = nullptr;
    GameObject* placeholder = nullptr;
    ui::Button* elsewhere = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, FocusedFieldTakesTextAndSubmitsOnEnter) {
    // Without focus, typed text is dropped and not kept for the field that gets focus later.
    type("ignored");
    EXPECT_FALSE(key("backspace")) << "no field has focus";
    EXPECT_EQ(field->text, "");

    tap(centreOf(field->gameObject()));
    EXPECT_TRUE(ui().editingText());
    type("12");
    type("3");
    // Key names are matched without regard to case; the other calls use lower case.
    EXPECT_TRUE(key("BackSpace"));
    EXPECT_EQ(field->text, "12");
    // The field's own text changes at once, but the Text component that shows it is updated during
    // layout.
    ui().layout();
    EXPECT_EQ(field->textComponent->text, "12");

    EXPECT_TRUE(key("return"));
    EXPECT_FALSE(ui().editingText());
    EXPECT_EQ(world.selectedObject(), nullptr);
    // Enter submits first and then ends the edit, so a submit listener runs before any end
    // listener.
    EXPECT_THAT(events, ElementsAre("submit 12", "end 12"));
    // Text listeners prefer the text overload even when the text reads as a number.
    EXPECT_EQ(recorder->label, "R12");
    // A counter still at 0 shows that "12" was not also passed on as a number.
    EXPECT_EQ(recorder->counter, 0);
    EXPECT_THAT(probe->texts, ElementsAre("12"));
}

TEST_F(InputFieldTest, LeavingTheFieldEndsTheEditWithoutSubmitting) {
    tap(centreOf(field->gameObject()));
    type("Ann");
    tap(centreOf(elsewhere->gameObject()));
    EXPECT_FALSE(ui().editingText());
    EXPECT_THAT(events, ElementsAre("end Ann"));
    EXPECT_EQ(recorder->label, "R");

    // Selecting it from code gives it focus too (next Events phase).
    world.setSelectedObject(&field->gameObject());
    // Focus follows a selection made from code only after the world has run.
    frames();
    EXPECT_TRUE(ui().editingText());
    EXPECT_TRUE(key("escape"));
    // Escape ends the edit too, without submitting. The text typed earlier is still there and is
    // reported a second time.
    EXPECT_THAT(events, ElementsAre("end Ann", "end Ann"));
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatIsTyped) {
    field->characterLimit = 5;
    tap(centreOf(field->gameObject()));
    type("h\xC3\xA9llo w\xC3\xB6rld"); // five code points kept, multi-byte ones whole
    EXPECT_EQ(field->text, "h\xC3\xA9llo");
    // Four presses remove o, l, l and the two-byte é. Deleting byte by byte would use up four of
    // the six bytes and leave half a character after the h.
    key("backspace");
    key("backspace");
    key("backspace");
    key("backspace");
    EXPECT_EQ(field->text, "h");
    key("backspace");
    // One press more than there are characters: on an empty field it does nothing.
    key("backspace");
    EXPECT_EQ(field->text, "");

    field->contentType = ui::ContentType::IntegerNumber;
    // The minus is accepted only in front, the letter and the second minus are dropped, and the
    // line break is neither inserted nor treated as Enter.
    type("-4a2-\n");
    EXPECT_EQ(field->text, "-42");
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmptyAndUnfocused) {
    ui().layout();
    EXPECT_TRUE(placeholder->activeSelf());
    tap(centreOf(field->gameObject()));
    ui().layout();
    EXPECT_FALSE(placeholder->activeSelf());
    type("x");
    // Enter takes the focus away but leaves the "x", so the placeholder stays hidden because of
    // the text alone. Emptying the field then brings it back at the next layout.
    key("return");
    ui().layout();
    EXPECT_FALSE(placeholder->activeSelf());
    field->setText("");
    ui().layout();
    EXPECT_TRUE(placeholder->activeSelf());
}

} // namespace
} // namespace rl::test
