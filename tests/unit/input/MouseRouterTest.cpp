// Where the mouse goes: captured, to the game and never to a UI control;
// free, to the UI under the cursor and never a shot.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/MouseRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"

namespace rl {
namespace {

// A world with one UI button under the cursor, and a router that passes raw mouse events to the
// game's Input or to the UI. Tests tell the two apart by clicks for the UI and by the mouse keys
// for the game.
class MouseRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerUiTypes();
        DebugLog::instance().setEcho(false);
        GameObject& canvas = world.createObject("Canvas");
        canvas.addComponent<ui::RectTransform>();
        canvas.addComponent<ui::Canvas>();
        // A button over the screen's centre, where the cursor starts.
        GameObject& b = world.createObject("Button", &canvas);
        b.addComponent<ui::RectTransform>().place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
        b.addComponent<ui::Image>();
        b.addComponent<ui::Button>().addListener([this] { ++clicks; });
        installUi(world);
    }
    void frame() { world.frame(1.0f / 60.0f); }
    Input& input() { return world.input(); }
    // Press and release both come before the frame, like a quick click; the frame then runs so
    // that checks see its outcome.
    void click(int button) {
        mouse.button(button, true);
        mouse.button(button, false);
        frame();
    }

    // Declared before the router, whose initialiser takes its input and UI system from this world.
    World world;
    MouseRouter mouse{world.input(), UiSystem::forWorld(world)};
    int clicks = 0;
};

TEST_F(MouseRouterTest, CapturedButtonsAreTheGamesAndNeverReachTheUi) {
    input().requestMouseCapture(true);
    // Asserted, because without capture the rest would test the free cursor instead.
    ASSERT_TRUE(input().mouseCaptured());
    for (int button : {0, 2}) {
        mouse.button(button, true);
        // A frame between press and release lets the held state be seen before it ends.
        frame();
        EXPECT_TRUE(input().keyHeld("mouse" + std::to_string(button)));
        mouse.button(button, false);
        frame();
        EXPECT_FALSE(input().keyHeld("mouse" + std::to_string(button)));
    }
    EXPECT_EQ(clicks, 0) << "the button under the (hidden) cursor was not pressed";

    mouse.move({30.0f, -4.0f});
    EXPECT_EQ(input().mouseDelta(), glm::vec2(30.0f, -4.0f)) << "motion turns the view";
    EXPECT_EQ(input().cursor(), glm::vec2(960.0f, 540.0f)) << "the cursor stays put";
    mouse.wheel(1.0f);
    EXPECT_EQ(input().wheel(), 1.0f);
}

TEST_F(MouseRouterTest, AFreeCursorClicksTheUiAndFiresNothing) {
    click(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input().keyDown("mouse0"));
    click(2);
    EXPECT_EQ(clicks, 1) << "only the left button works controls";
    mouse.move({0.0f, -400.0f}); // off the button
    // 540 - 400 = 140, well beyond the 100 units the button reaches from its centre.
    EXPECT_EQ(input().cursor(), glm::vec2(960.0f, 140.0f));
    EXPECT_EQ(input().mouseDelta(), glm::vec2(0.0f)) << "no turning with a free cursor";
    click(0);
    EXPECT_EQ(clicks, 1);
    mouse.move({5000.0f, 5000.0f});
    // 960 + 5000 is cut to 1919 and 540 + 5000 to 1079, the last pixel of a 1920 by 1080 screen.
    EXPECT_EQ(input().cursor(), glm::vec2(1919.0f, 1079.0f)) << "the cursor stays on the screen";
}

TEST_F(MouseRouterTest, SomethingAboveTheGameHoldsTheCaptureBack) {
    bool consoleOpen = true;
    // The hold captures the flag by reference, so changing consoleOpen later changes its answer
    // without setting it again.
    input().setCaptureHold([&] { return consoleOpen; });
    input().requestMouseCapture(true);
    EXPECT_FALSE(input().mouseCaptured());
    click(0);
    EXPECT_EQ(clicks, 1) << "the console's cursor works the UI";
    consoleOpen = false;
    // The earlier request is remembered while it is held back: capture begins as soon as the hold
    // lets go, with no second request.
    EXPECT_TRUE(input().mouseCaptured());
    click(0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MouseRouterTest, APressFinishesWhereItStartedAndCaptureEndingLetsGoOfTheTrigger) {
    // Pressed on the UI, released after play took the mouse: still a click.
    mouse.button(0, true);
    // The press already belongs to the UI, so its release must follow it there even though the
    // mouse is now captured. Otherwise the button would stay pressed and the game would see a
    // release without a press.
    input().requestMouseCapture(true);
    mouse.button(0, false);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input().keyHeld("mouse0"));

    // Firing when the pause comes: the trigger goes up with the capture.
    mouse.sync();
    mouse.button(0, true);
    frame();
    ASSERT_TRUE(input().keyHeld("mouse0"));
    input().requestMouseCapture(false);
    // No button event has arrived yet. The router learns here that capture has ended and lifts the
    // key itself, or the gun would keep firing through the pause.
    mouse.sync();
    EXPECT_FALSE(input().keyHeld("mouse0"));
    // The real release comes late, with the cursor free and over the button; since its press went
    // to the game, it must not count as a click.
    mouse.button(0, false);
    frame();
    EXPECT_EQ(clicks, 1) << "the release of a shot clicks nothing";
}

} // namespace
} // namespace rl
