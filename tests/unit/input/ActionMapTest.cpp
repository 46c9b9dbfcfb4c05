/*
 * Feeds key, pad and touch states into an Input and checks what the standard first-person map
 * makes of them. The map is const and is handed the Input with each query, so one map serves many
 * cases while a fresh Input keeps them apart. Order matters: a press or release edge is visible
 * only until endFrame(), while a hold outlasts it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/input/ActionMap.h"

namespace rl {
namespace {

TEST(ActionMapTest, AnyBoundInputHoldsAnActionAndEdgesLastOneFrame) {
    const ActionMap map = ActionMap::standardFirstPerson();
    struct Case {
        const char* input;
        const char* action;
    };
    const Case cases[] = {{"mouse0", "fire"}, {"pad_rt", "fire"}, {"touch:fire", "fire"}, {"r", "reload"},
                          {"pad_x", "reload"}, {"escape", "pause"}, {"G", "grenade"}};
    for (const Case& c : cases) {
        Input input;
        EXPECT_FALSE(map.held(input, c.action)) << c.input;
        input.pressKey(c.input);
        EXPECT_TRUE(map.held(input, c.action)) << c.input;
        EXPECT_TRUE(map.pressed(input, c.action)) << c.input;
        input.endFrame();
        EXPECT_TRUE(map.held(input, c.action)) << c.input;
        EXPECT_FALSE(map.pressed(input, c.action)) << "a press lasts one frame: " << c.input;
        input.releaseKey(c.input);
        EXPECT_FALSE(map.held(input, c.action)) << c.input;
    }
    Input input;
    input.pressKey("mouse0");
    EXPECT_FALSE(map.held(input, "reload"));
    // An unknown action name reads as not held instead of failing.
    EXPECT_FALSE(map.held(input, "no such action"));
}

// A window that loses focus gets no releases: everything held goes up at once.
TEST(ActionMapTest, ReleasingEverythingEndsEveryHeldActionWithItsEdge) {
    const ActionMap map = ActionMap::standardFirstPerson();
    Input input;
    input.pressKey("mouse0");
    input.pressKey("w");
    // Ends the frame of the presses, so the edges checked below can come only from releaseAll().
    input.endFrame();
    input.releaseAll();
    EXPECT_FALSE(map.held(input, "fire"));
    EXPECT_TRUE(input.keyUp("mouse0"));
    EXPECT_TRUE(input.keyUp("w"));
    EXPECT_FLOAT_EQ(map.axis(input, "moveY"), 0.0f);
    input.endFrame();
    EXPECT_FALSE(input.keyUp("w"));
}

TEST(ActionMapTest, AxesTakeTheStrongestOfKeysPadAndTouch) {
    const ActionMap map = ActionMap::standardFirstPerson();
    struct Case {
        const char* key;
        float pad;
        float touch;
        float want;
    };
    // The largest magnitude wins with its sign, and nothing is summed: pad 0.3 with touch -0.7
    // gives -0.7, not -0.4, and key a at -1 beats pad 0.9. A pad value of 0.5 comes back unscaled
    // past the dead zone, and 3.0 is clamped to 1.
    const Case cases[] = {
        {nullptr, 0.0f, 0.0f, 0.0f}, {"d", 0.0f, 0.0f, 1.0f},   {"a", 0.0f, 0.0f, -1.0f},
        {nullptr, 0.5f, 0.0f, 0.5f}, {nullptr, 0.1f, 0.0f, 0.0f}, // inside the dead zone
        {nullptr, 0.3f, -0.7f, -0.7f}, {"a", 0.9f, 0.0f, -1.0f}, {nullptr, 3.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Input input;
        if (c.key) input.pressKey(c.key);
        input.setAxis("pad_leftx", c.pad);
        input.setAxis("touch:moveX", c.touch);
        EXPECT_FLOAT_EQ(map.axis(input, "moveX"), c.want) << (c.key ? c.key : "-") << " " << c.pad << " " << c.touch;
    }
    // Two keys of equal strength leave no strongest one, so -1 and +1 must add up to 0.
    Input both;
    both.pressKey("a");
    both.pressKey("d");
    EXPECT_FLOAT_EQ(map.axis(both, "moveX"), 0.0f) << "opposite keys cancel";
}

} // namespace
} // namespace rl
