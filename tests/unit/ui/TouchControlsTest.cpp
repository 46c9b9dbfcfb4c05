// The on-screen controls a level is played with on a touch screen: the
// stick, hold and toggle buttons and the look area, each finger working its
// own control.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "UiTestSupport.h"
#include "platform/engine/Input.h"
#include "platform/reflect/SceneFile.h"
#include "platform/ui/TouchHoldButton.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TouchLookArea.h"
#include "platform/ui/TouchOnly.h"
#include "platform/ui/TouchStick.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

// A level's controls as content writes them, on a 1920x1080 canvas (screen y
// runs down, so a layout y of 220 is screen y 860):
//   Look   the whole screen, behind everything
//   Stick  centre (220, 860), 300 square, knob travel 100
//   Fire   centre (1720, 880), 200 square, holds touch:fire
//   Scope  centre (1425, 905), 150 square, toggles touch:aim
//   Pause  a plain Button, centre (1820, 100)
class TouchControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir = fs::temp_directory_path() / ("ridgeline-touch-" + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes/Level.json") << R"({
          "objects": [
            { "name": "Counter", "components": [ { "type": "Recorder" } ] },
            { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
              { "name": "Look", "components": [
                  { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                  { "type": "Image", "color": "#00000000" },
                  { "type": "TouchLookArea", "sensitivity": 2 } ] },
              { "name": "Stick", "components": [
                  { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [220, 220],
                    "sizeDelta": [300, 300] },
                  { "type": "Image", "sprite": "ring" },
                  { "type": "TouchStick", "xAxis": "touch:moveX", "yAxis": "touch:moveY", "knob": "Knob",
                    "radius": 100, "deadZone": 0.1 } ],
                "children": [
                  { "name": "Knob", "components": [
                      { "type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [120, 120] },
                      { "type": "Image", "sprite": "circle", "raycastTarget": false } ] } ] },
              { "name": "Fire", "components": [
                  { "type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-200, 200],
                    "sizeDelta": [200, 200] },
                  { "type": "Image", "sprite": "circle" },
                  { "type": "TouchHoldButton", "key": "touch:fire", "normalColor": "#FF0000FF",
                    "heldColor": "#808080FF" } ] },
              { "name": "Scope", "components": [
                  { "type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-495, 175],
                    "sizeDelta": [150, 150] },
                  { "type": "Image", "sprite": "circle" },
                  { "type": "TouchHoldButton", "key": "touch:aim", "toggle": true } ] },
              { "name": "Pause", "components": [
                  { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-100, -100],
                    "sizeDelta": [100, 100] },
                  { "type": "Image", "sprite": "buttonGray" },
                  { "type": "Button", "onClick": [ { "target": "/Counter", "call": "Recorder.Bump" } ] } ] }
            ] }
          ]
        })";
        world.registerScene("Level", [this] { return std::make_unique<SceneFileBuilder>(dir.string(), "scenes/Level.json"); });
        ASSERT_TRUE(world.loadSceneNow("Level"));
        stick = world.find("Canvas/Stick")->getComponent<ui::TouchStick>();
        fire = world.find("Canvas/Fire")->getComponent<ui::TouchHoldButton>();
        scope = world.find("Canvas/Scope")->getComponent<ui::TouchHoldButton>();
        ASSERT_TRUE(stick && fire && scope);
    }
    void TearDown() override { fs::remove_all(dir); }

    void down(int pointer, glm::vec2 p) {
        ui().pointerDown(pointer, p);
        ui().dispatchPending();
    }
    void move(int pointer, glm::vec2 p) {
        ui().pointerMove(pointer, p);
        ui().dispatchPending();
    }
    void up(int pointer, glm::vec2 p) {
        ui().pointerUp(pointer, p);
        ui().dispatchPending();
    }
    Input& input() { return world.input(); }
    glm::vec2 axes() { return {input().axisValue("touch:moveX"), input().axisValue("touch:moveY")}; }
    glm::vec2 knobPosition() { return world.find("Canvas/Stick/Knob")->getComponent<ui::RectTransform>()->anchoredPosition; }
    int bumps() { return world.find("Counter")->getComponent<Recorder>()->counter; }

    static constexpr glm::vec2 kStick{220, 860};
    static constexpr glm::vec2 kFire{1720, 880};
    static constexpr glm::vec2 kScope{1425, 905};
    static constexpr glm::vec2 kPause{1820, 100};
    static constexpr glm::vec2 kOpenSky{960, 400}; // only the look area is here

    fs::path dir;
    ui::TouchStick* stick = nullptr;
    ui::TouchHoldButton* fire = nullptr;
    ui::TouchHoldButton* scope = nullptr;
};

MATCHER_P(Near, expected, "") { return std::abs(arg.x - expected.x) < 1e-3f && std::abs(arg.y - expected.y) < 1e-3f; }

TEST_F(TouchControlsTest, StickDeflectionIsNormalisedClampedAndYUp) {
    struct Case {
        const char* what;
        glm::vec2 screenOffset; // from the stick's centre, y down
        glm::vec2 value;        // y up
        glm::vec2 knob;         // canvas units from its rest
    };
    const float d = 0.70710678f;
    const Case cases[] = {
        {"half right", {50, 0}, {0.5f, 0}, {50, 0}},
        {"half up (forward)", {0, -50}, {0, 0.5f}, {0, 50}},
        {"full left", {-100, 0}, {-1, 0}, {-100, 0}},
        {"past the rim: clamped to the radius", {300, 0}, {1, 0}, {100, 0}},
        {"diagonal past the rim keeps its direction", {-300, 300}, {-d, -d}, {-100 * d, -100 * d}},
        {"inside the dead zone reads 0, the knob still follows", {5, -5}, {0, 0}, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        down(1, kStick);
        move(1, kStick + c.screenOffset);
        EXPECT_THAT(axes(), Near(c.value));
        EXPECT_THAT(stick->value(), Near(c.value));
        EXPECT_THAT(knobPosition(), Near(c.knob));
        up(1, kStick + c.screenOffset);
        EXPECT_THAT(axes(), Near(glm::vec2(0)));
        EXPECT_THAT(knobPosition(), Near(glm::vec2(0)));
    }
}

TEST_F(TouchControlsTest, StickFollowsItsFingerOffTheStickUntilThatFingerLifts) {
    down(1, kStick + glm::vec2(0, -80)); // the press itself deflects
    EXPECT_THAT(axes(), Near(glm::vec2(0, 0.8f)));
    EXPECT_TRUE(stick->held());

    // Far off the stick, over the look area and the fire button: still the stick's.
    move(1, kOpenSky);
    EXPECT_GT(axes().x, 0.7f);
    move(1, kFire);
    EXPECT_FALSE(fire->keyHeld()) << "sliding over a button does not press it";
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0)) << "nor does the look area turn";

    // A second finger on the held stick neither takes it nor lets it go.
    down(2, kStick + glm::vec2(-60, 0));
    EXPECT_GT(axes().x, 0.7f);
    up(2, kStick + glm::vec2(-60, 0));
    EXPECT_TRUE(stick->held());
    EXPECT_GT(axes().x, 0.7f);

    up(1, kFire);
    EXPECT_FALSE(stick->held());
    EXPECT_THAT(axes(), Near(glm::vec2(0)));
}

TEST_F(TouchControlsTest, OneThumbMovesWhileTheOtherFires) {
    down(1, kStick);
    move(1, kStick + glm::vec2(0, -100)); // full forward
    down(2, kFire);
    EXPECT_TRUE(input().keyHeld("touch:fire"));
    EXPECT_TRUE(input().keyDown("touch:fire")) << "the press is this frame's edge";
    EXPECT_THAT(axes(), Near(glm::vec2(0, 1)));

    // Each finger's moves go to its own control.
    move(2, kFire + glm::vec2(150, 0)); // the fire finger slides off its button: still firing
    EXPECT_TRUE(input().keyHeld("touch:fire"));
    EXPECT_THAT(axes(), Near(glm::vec2(0, 1)));
    move(1, kStick + glm::vec2(100, 0));
    EXPECT_THAT(axes(), Near(glm::vec2(1, 0)));
    EXPECT_TRUE(input().keyHeld("touch:fire"));

    // Lifting the moving thumb stops the walk and nothing else.
    up(1, kStick + glm::vec2(100, 0));
    EXPECT_THAT(axes(), Near(glm::vec2(0)));
    EXPECT_TRUE(input().keyHeld("touch:fire"));
    // A third finger tapping elsewhere does not lift the trigger either.
    down(3, kOpenSky);
    up(3, kOpenSky);
    EXPECT_TRUE(input().keyHeld("touch:fire"));

    up(2, kFire + glm::vec2(150, 0));
    EXPECT_FALSE(input().keyHeld("touch:fire"));
    EXPECT_TRUE(input().keyUp("touch:fire"));
}

TEST_F(TouchControlsTest, HoldButtonTintsWhileHeldAndAQuickTapStillPulls) {
    const ui::Image* image = world.find("Canvas/Fire")->getComponent<ui::Image>();
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(image->stateTint, red) << "the normal tint shows from the start";
    down(4, kFire);
    EXPECT_EQ(image->stateTint, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f}));
    up(4, kFire);
    EXPECT_EQ(image->stateTint, red);
    frames();

    // Down and up inside one frame: a semi-automatic weapon reads the press edge.
    ui().pointerDown(5, kFire);
    ui().pointerUp(5, kFire);
    ui().dispatchPending();
    EXPECT_TRUE(input().keyDown("touch:fire"));
    EXPECT_FALSE(input().keyHeld("touch:fire"));
}

TEST_F(TouchControlsTest, ScopeTogglesOnEachTapAndFiringDoesNotTouchIt) {
    tap(kScope, 1);
    EXPECT_TRUE(input().keyHeld("touch:aim"));
    EXPECT_TRUE(scope->keyHeld());
    down(2, kFire);
    up(2, kFire);
    EXPECT_TRUE(input().keyHeld("touch:aim")) << "the scope stays up through a shot";
    tap(kScope, 1);
    EXPECT_FALSE(input().keyHeld("touch:aim"));

    // The mouse works the on-screen buttons too.
    tap(kScope, ui::kMousePointer);
    EXPECT_TRUE(input().keyHeld("touch:aim"));
}

TEST_F(TouchControlsTest, HidingOrDestroyingAControlLetsGoOfWhatItHolds) {
    down(1, kStick + glm::vec2(60, 0));
    down(2, kFire);
    tap(kScope, 3);
    ASSERT_GT(axes().x, 0.5f);

    // The level hides its controls (sniper mode, the pause screen).
    GameObject& stickObject = stick->gameObject();
    stickObject.setActive(false);
    scope->setEnabled(false);
    EXPECT_THAT(axes(), Near(glm::vec2(0)));
    EXPECT_FALSE(input().keyHeld("touch:aim"));
    // The stick's finger goes on moving: nothing is written any more.
    move(1, kStick + glm::vec2(90, 0));
    EXPECT_THAT(axes(), Near(glm::vec2(0)));
    // Back on screen, it waits for a new press rather than the old finger.
    stickObject.setActive(true);
    move(1, kStick + glm::vec2(90, 0));
    EXPECT_THAT(axes(), Near(glm::vec2(0)));
    up(1, kStick);
    down(1, kStick + glm::vec2(-50, 0));
    EXPECT_THAT(axes(), Near(glm::vec2(-0.5f, 0)));

    // Leaving the level destroys the button with the trigger held.
    world.destroy(*world.find("Canvas/Fire"));
    frames();
    EXPECT_FALSE(input().keyHeld("touch:fire"));
    up(2, kFire); // the finger's late release reaches nothing
}

TEST_F(TouchControlsTest, ACopyOfAHeldButtonStartsWithItsKeyUp) {
    down(1, kFire);
    GameObject& copy = world.instantiate(fire->gameObject(), world.find("Canvas"));
    auto* second = copy.getComponent<ui::TouchHoldButton>();
    EXPECT_FALSE(second->held());
    EXPECT_FALSE(second->keyHeld());
    world.destroy(copy);
    frames();
    EXPECT_TRUE(input().keyHeld("touch:fire")) << "the copy going lets go of nothing";
    up(1, kFire);
    EXPECT_FALSE(input().keyHeld("touch:fire"));
}

TEST_F(TouchControlsTest, DraggingOnTheLookAreaTurnsLikeTheMouse) {
    down(1, kOpenSky);
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0)) << "a press alone does not turn";
    move(1, kOpenSky + glm::vec2(30, -10));
    move(1, kOpenSky + glm::vec2(40, -20));
    // Canvas units (1:1 on a 1920x1080 screen) times the area's sensitivity of 2.
    EXPECT_EQ(input().mouseDelta(), glm::vec2(80, -40));
    // Over the buttons the finger still looks, and presses nothing.
    move(1, kFire);
    EXPECT_FALSE(fire->keyHeld());
    up(1, kFire);
    frames();
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0)) << "the delta is one frame's";

    // A drag that starts on the fire button fires and does not look.
    down(2, kFire);
    move(2, kOpenSky);
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0));
    EXPECT_TRUE(fire->keyHeld());
    up(2, kOpenSky);
}

TEST_F(TouchControlsTest, LookDragIsMeasuredInCanvasUnitsOnAnyScreen) {
    ui().setScreenSize({3840, 2160}); // twice the reference: 2 pixels a canvas unit
    down(1, {1000, 1000});
    move(1, {1100, 1000});
    EXPECT_EQ(input().mouseDelta(), glm::vec2(100, 0));
    up(1, {1100, 1000});
}

TEST_F(TouchControlsTest, TheMouseIsLeftToTheGameOverTheLookArea) {
    // Its own motion turns the view already; dragging it on the area adds nothing.
    down(ui::kMousePointer, kOpenSky);
    move(ui::kMousePointer, kOpenSky + glm::vec2(50, 0));
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0));
    up(ui::kMousePointer, kOpenSky + glm::vec2(50, 0));
    // And a click there is still a shot, while one on a control is not.
    EXPECT_FALSE(ui().blocksPointer(kOpenSky));
    EXPECT_TRUE(ui().blocksPointer(kFire));
    EXPECT_TRUE(ui().blocksPointer(kStick));
    EXPECT_TRUE(ui().blocksPointer(kPause));
}

TEST_F(TouchControlsTest, PlainButtonsStillClickWhileAFingerHoldsTheStick) {
    down(1, kStick + glm::vec2(0, -100));
    tap(kPause, 2);
    EXPECT_EQ(bumps(), 1);
    EXPECT_THAT(axes(), Near(glm::vec2(0, 1)));
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0));
    // A press on a button that slides off and lifts elsewhere is no click, and no look.
    down(3, kPause);
    move(3, kOpenSky);
    up(3, kOpenSky);
    EXPECT_EQ(bumps(), 1);
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0));
}

// The app went to the background with fingers down: no release will come.
TEST_F(TouchControlsTest, CancellingPointersLetsEveryControlGoWithoutAClick) {
    down(1, kStick + glm::vec2(0, -100));
    down(2, kFire);
    down(3, kPause);
    ui().cancelPointers();
    ui().dispatchPending();
    EXPECT_THAT(axes(), Near(glm::vec2(0)));
    EXPECT_FALSE(input().keyHeld("touch:fire"));
    EXPECT_EQ(bumps(), 0) << "a cancelled press is no click";
    // The same fingers work again afterwards.
    down(2, kFire);
    EXPECT_TRUE(input().keyHeld("touch:fire"));
}

TEST_F(TouchControlsTest, AControlThatIsNotInteractableIgnoresPresses) {
    fire->interactable = false;
    down(1, kFire);
    EXPECT_FALSE(input().keyHeld("touch:fire"));
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0));
    move(1, kOpenSky);
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0)) << "the look area behind does not get it either";
    up(1, kOpenSky);
}

TEST_F(TouchControlsTest, TouchOnlyControlsStayHiddenAndLetPressesThroughUntilAFingerIsSeen) {
    GameObject& button = fire->gameObject();
    button.addComponent<ui::CanvasGroup>();
    button.addComponent<ui::TouchOnly>();
    frames();
    EXPECT_FALSE(ui::TouchOnly::anyShown(world));
    ui().layout();
    EXPECT_NE(ui().raycast(kFire), &button) << "hidden: the press goes to what lies behind";
    down(1, kFire);
    EXPECT_FALSE(fire->keyHeld());
    up(1, kFire);

    input().markTouchSeen();
    frames();
    EXPECT_TRUE(ui::TouchOnly::anyShown(world));
    EXPECT_EQ(button.getComponent<ui::CanvasGroup>()->alpha, 1.0f);
    down(1, kFire);
    EXPECT_TRUE(fire->keyHeld());
    up(1, kFire);
    EXPECT_TRUE(button.activeSelf()) << "active flags stay the game's";
    button.setActive(false);
    EXPECT_FALSE(ui::TouchOnly::anyShown(world)) << "nothing touch-only on screen";
}

// On a phone the very first finger both brings the controls up and presses
// the one under it: no frame passes between the two.
TEST_F(TouchControlsTest, TheFirstFingerPressesTheHiddenControlUnderIt) {
    GameObject& button = fire->gameObject();
    button.addComponent<ui::CanvasGroup>();
    button.addComponent<ui::TouchOnly>();
    frames();
    input().markTouchSeen();
    down(1, kFire);
    EXPECT_TRUE(fire->keyHeld());
    up(1, kFire);
}

} // namespace
} // namespace rl::test
