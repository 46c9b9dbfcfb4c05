/*
 * Checks the coroutines and timed calls a component runs over several frames: when they start,
 * wait, nest and stop, and that they end with their component. The fixture's coroutines raise the
 * shared counter steps at known points, so its value tells how far they have got. Recorder's own
 * counter does the same for those started by name. Waits are tested with one frame too few and
 * then two more, which keeps rounding in the summed frame times from deciding a result.
 */
#include <gmock/gmock.h>

#include "Fixture.h"

namespace rl::test {
namespace {

class RoutineTest : public WorldTest {
protected:
    int steps = 0;
    Routine waitThenCount(float seconds) {
        ++steps;
        co_await waitSeconds(seconds);
        ++steps;
    }
    // Never returns by itself. It counts once when started and once per frame, until it is stopped
    // or its component goes away.
    Routine everyFrame() {
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
    // Counts in tens while outer() counts in ones, so the sum shows which of the two has moved.
    Routine inner() {
        steps += 10;
        co_await waitSeconds(0.5f);
        steps += 10;
    }
    Routine outer() {
        ++steps;
        co_await inner();
        ++steps;
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    auto& r = recorder("A");
    r.startRoutine(waitThenCount(1.0f));
    EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, WaitCountsScaledSecondsAndStandsStillAtScaleZero) {
    auto& r = recorder("A");
    r.startRoutine(waitThenCount(2.0f));
    world.setTimeScale(0.0f);
    frames(600); // ten seconds of real time
    EXPECT_EQ(steps, 1);
    world.setTimeScale(1.0f);
    // 119 frames are 1.983 seconds, just short of 2; two more make 2.017.
    frames(119);
    EXPECT_EQ(steps, 1);
    frames(2);
    EXPECT_EQ(steps, 2);
}

// Slow motion multiplies the scaled clock without touching the time scale
// the game wrote: a pause during it still stops everything, and its end
// leaves the game's value as it was.
TEST_F(RoutineTest, EffectScaleSlowsTheScaledClockUnderTheGamesTimeScale) {
    auto& r = recorder("A");
    r.startRoutine(waitThenCount(1.0f));
    world.setEffectScale(0.25f);
    frames(120); // two real seconds: half a second of game time
    EXPECT_EQ(steps, 1);
    // The effect scale is a separate factor, so timeScale() still returns the game's value.
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    EXPECT_NEAR(world.time().deltaTime, 0.25f / 60.0f, 1e-6f);
    world.setTimeScale(0.0f);
    frames(600);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(world.time().deltaTime, 0.0f);
    world.setTimeScale(1.0f);
    // The wait had 0.5 s behind it: 119 frames at a quarter speed bring it to 0.996, and two more
    // to 1.004.
    frames(119); // 0.496 s more
    EXPECT_EQ(steps, 1);
    frames(2);
    EXPECT_EQ(steps, 2);
    world.setEffectScale(1.0f);
    frames(1);
    EXPECT_NEAR(world.time().deltaTime, 1.0f / 60.0f, 1e-6f);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    auto& r = recorder("A");
    r.startRoutine(everyFrame());
    EXPECT_EQ(steps, 1);
    frames(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    auto& r = recorder("A");
    r.startRoutine(outer());
    // 1 from outer() plus 10 from inner(), which runs at once up to its own wait.
    EXPECT_EQ(steps, 11);
    frames(29);
    EXPECT_EQ(steps, 11);
    frames(2);
    // After 31 frames, 0.517 s, inner() ends and outer() goes on in the same frame: 11 + 10 + 1.
    EXPECT_EQ(steps, 22);
}

TEST_F(RoutineTest, StopOneStopAllAndByName) {
    auto& r = recorder("A");
    const RoutineId a = r.startRoutine(everyFrame());
    r.startRoutine("Count");
    EXPECT_EQ(r.counter, 1);
    frames(60);
    EXPECT_EQ(r.counter, 2);
    r.stopRoutine(a);
    const int before = steps;
    frames(60);
    EXPECT_EQ(steps, before);
    // Stopping one routine by its id leaves the named one running.
    EXPECT_EQ(r.counter, 3);
    r.stopAllRoutines();
    frames(120);
    EXPECT_EQ(r.counter, 3);
    // 0 is the id for "nothing started".
    EXPECT_EQ(r.startRoutine("NoSuchRoutine"), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutines) {
    auto& a = recorder("A");
    a.startRoutine(everyFrame());
    a.gameObject().setActive(false);
    frames(5);
    EXPECT_EQ(steps, 1);
    a.gameObject().setActive(true);
    frames(5);
    EXPECT_EQ(steps, 1) << "a deactivated object's routines do not come back";

    auto& b = recorder("B");
    b.startRoutine(everyFrame());
    world.destroy(b.gameObject());
    frames();
    const int atDestruction = steps; // the routine may still run in the frame of the request
    frames(5);
    EXPECT_EQ(steps, atDestruction);
    // Ended routines are also removed from the world's list, not just left idle.
    EXPECT_EQ(world.routines().size(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    auto& a = recorder("A");
    a.gameObject().setActive(false);
    EXPECT_EQ(a.startRoutine(everyFrame()), 0u);
    // The coroutine object was made, but its body does not run until startRoutine() accepts it.
    EXPECT_EQ(steps, 0);
}

TEST_F(RoutineTest, TimedCallsRunOnTheScaledClock) {
    auto& r = recorder("A");
    int calls = 0;
    world.setTimeScale(0.0f);
    // First delay 0, then once per second of scaled time.
    r.invokeRepeating([&] { ++calls; }, 0.0f, 1.0f);
    frames();
    EXPECT_EQ(calls, 1) << "a first delay of 0 fires on the next pass even at scale 0";
    frames(300);
    EXPECT_EQ(calls, 1);
    world.setTimeScale(1.0f);
    frames(61);
    // The repeat is due after one scaled second; the 61st frame allows for rounding.
    EXPECT_EQ(calls, 2);
    r.invokeRepeating("Bump", 0.5f, 0.0f);
    frames(31);
    EXPECT_EQ(r.counter, 1);
    frames(120);
    EXPECT_EQ(r.counter, 1) << "interval 0 calls once";
    world.destroy(r.gameObject());
    frames();
    const int atDestroy = calls;
    frames(120);
    EXPECT_EQ(calls, atDestroy) << "timed calls end with their component";
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartOthers) {
    auto& r = recorder("A");
    RoutineId self = 0;
    // Captures by reference and reads self only after its first wait, when startRoutine() has
    // already returned the id. The lambda must outlive the coroutine, since the captures live in
    // the lambda object and not in the coroutine's frame.
    auto selfStopping = [&]() -> Routine {
        co_await nextFrame();
        r.startRoutine(everyFrame());
        r.stopRoutine(self);
        co_await nextFrame();
        steps += 100; // never reached
    };
    self = r.startRoutine(selfStopping());
    frames(3);
    EXPECT_LT(steps, 100);
    // The routine started from inside survives the stop of its starter and goes on counting.
    EXPECT_GE(steps, 2);
}

} // namespace
} // namespace rl::test
