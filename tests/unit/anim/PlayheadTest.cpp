/*
 * Tests the clock of a clip by itself, with no world or objects. A playhead takes a length, a loop
 * flag and event times; each advance moves its time and reports the indices of the events passed.
 * The tables feed a series of steps to one playhead, so the result of a step depends on the steps
 * before it.
 */
#include <gtest/gtest.h>

#include "platform/anim/ClipPlayhead.h"

namespace rl {
namespace {

using Fired = std::vector<std::size_t>;

// The entry of firedPerStep at i belongs to the step at i, and its numbers are indices into
// events. With events at 0.25 and 0.75 in a looping clip of length 1, a step of 2.5 gives 0, 1, 0,
// 1, 0.
struct PassCase {
    const char* name;
    float length;
    bool loop;
    std::vector<float> events;
    std::vector<float> steps;
    std::vector<Fired> firedPerStep;
};

TEST(ClipPlayhead, EventsFireOncePerPass) {
    const PassCase cases[] = {
        {"non-looping, event at the start and at the end", 1, false, {0, 0.5f, 1},
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {{0}, {1}, {}, {2}, {}}},
        {"looping, the start and end events fire every loop", 1, true, {0, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0.5f}, {{0, 1}, {2}, {0, 1}, {2}}},
        {"one step skips over several events", 1, false, {0.1f, 0.2f, 0.3f, 0.9f},
         {0.5f, 10.0f}, {{0, 1, 2}, {3}}},
        {"one step through several loops", 1, true, {0.25f, 0.75f},
         {2.5f, 0.5f}, {{0, 1, 0, 1, 0}, {1}}},
        {"steps of zero or less pass nothing, not even the event at 0", 1, false, {0},
         {0.0f, -1.0f, 0.1f}, {{}, {}, {0}}},
        {"events outside the clip fire at its ends", 1, false, {-1, 2},
         {0.5f, 0.5f}, {{0}, {1}}},
        {"a clip of no length ends on its first step", 0, true, {0, 5},
         {0.1f, 0.1f}, {{0, 1}, {}}},
        {"events at one time fire together, in order", 1, true, {0.5f, 0.5f},
         {0.5f, 1.0f}, {{0, 1}, {0, 1}}},
    };
    for (const PassCase& c : cases) {
        ClipPlayhead head(c.length, c.loop, c.events);
        // The loop below indexes both lists with one counter, so a mismatched row has to end the
        // test here.
        ASSERT_EQ(c.steps.size(), c.firedPerStep.size()) << c.name;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Fired fired;
            head.advance(c.steps[i], fired);
            EXPECT_EQ(fired, c.firedPerStep[i]) << c.name << ", step " << i;
        }
    }
}

TEST(ClipPlayhead, TimeWrapsForLoopsAndHoldsAtTheEndOtherwise) {
    Fired ignored;
    ClipPlayhead looping(2, true, {});
    // 4.5 is two loops of 2 with 0.5 left over, and 0.5 of 2 is 0.25 normalized.
    looping.advance(4.5f, ignored);
    EXPECT_FLOAT_EQ(looping.time(), 0.5f);
    EXPECT_FLOAT_EQ(looping.normalizedTime(), 0.25f);
    EXPECT_FALSE(looping.finished());

    ClipPlayhead once(2, false, {});
    once.advance(1.5f, ignored);
    EXPECT_FLOAT_EQ(once.normalizedTime(), 0.75f);
    // This would bring the time to 3.0, so it must be held at the length, 2.0.
    once.advance(1.5f, ignored);
    EXPECT_TRUE(once.finished());
    EXPECT_FLOAT_EQ(once.time(), 2.0f);
    EXPECT_FLOAT_EQ(once.normalizedTime(), 1.0f);
}

TEST(ClipPlayhead, AStalledFrameSkipsLoopsBeyondTheCap) {
    ClipPlayhead head(0.001f, true, {0.0f});
    Fired fired;
    // About a billion loops fit into this step. With one event per loop, the size of the list
    // shows how many were walked, and the time must still end up inside the clip.
    head.advance(1.0e6f, fired);
    EXPECT_GE(fired.size(), static_cast<std::size_t>(ClipPlayhead::kMaxWrapsPerStep));
    EXPECT_LE(fired.size(), static_cast<std::size_t>(ClipPlayhead::kMaxWrapsPerStep + 1));
    EXPECT_GE(head.time(), 0.0f);
    EXPECT_LT(head.time(), 0.001f);
}

} // namespace
} // namespace rl
