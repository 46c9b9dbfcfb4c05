#include <gtest/gtest.h>

#include "platform/engine/FramePacer.h"

namespace rl {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// Runs frames that each take `work` and returns how many start within one second.
int framesInASecond(int target, milliseconds work) {
    FramePacer pacer;
    pacer.setTarget(target);
    Clock::time_point now{};
    const Clock::time_point end = now + std::chrono::seconds(1);
    int frames = 0;
    while (now < end) {
        ++frames;
        now += work;
        now += pacer.waitBeforeNextFrame(now);
    }
    return frames;
}

TEST(FramePacer, HoldsTheTargetRateWhateverTheFrameCosts) {
    struct Case {
        int target;
        milliseconds work;
        int low, high;
    };
    const Case cases[] = {
        {60, milliseconds(2), 60, 62},   // quick frames wait out the interval
        {30, milliseconds(2), 30, 32},   // the battery saver
        {60, milliseconds(25), 40, 40},  // slow frames run back to back, never faster
        {0, milliseconds(2), 500, 500},  // uncapped: no waiting at all
    };
    for (const Case& c : cases) {
        const int frames = framesInASecond(c.target, c.work);
        EXPECT_GE(frames, c.low) << c.target << " fps, " << c.work.count() << " ms frames";
        EXPECT_LE(frames, c.high) << c.target << " fps, " << c.work.count() << " ms frames";
    }
}

TEST(FramePacer, AnOverrunEarnsNoBurstOfCatchUpFrames) {
    FramePacer pacer;
    pacer.setTarget(60);
    Clock::time_point now{};
    pacer.waitBeforeNextFrame(now);
    now += milliseconds(200); // one frame stalls (a scene load)
    EXPECT_EQ(pacer.waitBeforeNextFrame(now), Clock::duration{0});
    now += milliseconds(1);
    // The next frame waits a whole interval again instead of running at once.
    EXPECT_GT(pacer.waitBeforeNextFrame(now), milliseconds(14));
}

} // namespace
} // namespace rl
