// The gun in hand's motion: each activity moves it the way a player expects,
// and it settles back to rest.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/kits/shooter/viewmodel/ViewModelPose.h"

namespace rl {
namespace {

// Steps the view model's state at a fixed sixtieth of a second and compares the poses worked out
// from it. advanceViewModel carries the state forward and viewModelPose only reads it, so a test
// can branch off a settled state, change one input and measure the difference.
constexpr float kStep = 1.0f / 60.0f;

// `seconds` of play from rest, standing still unless told otherwise.
ViewModelState play(float seconds, float speed = 0.0f, bool reloading = false, bool aiming = false) {
    ViewModelState s;
    // The fourth argument, a shot fired in this step, stays false: tests that want a shot advance
    // the state themselves.
    for (float t = 0.0f; t < seconds; t += kStep) advanceViewModel(s, kStep, speed, false, reloading, aiming, 0.35f);
    return s;
}

float largestOffset(float speed, bool aiming) {
    ViewModelState s;
    float largest = 0.0f;
    // Five seconds of steps, keeping the peak: a bob swings through its centre, so a single sample
    // could look still.
    for (int i = 0; i < 300; ++i) {
        advanceViewModel(s, kStep, speed, false, false, aiming, 0.35f);
        largest = std::max(largest, glm::length(viewModelPose(s).offset));
    }
    return largest;
}

TEST(ViewModelPose, EachActivityMovesTheGunItsOwnWay) {
    const ViewModelPose rest = viewModelPose(play(2.0f));
    EXPECT_LT(glm::length(rest.offset), 0.005f) << "standing: a sway of millimetres";

    ViewModelState fired = play(2.0f);
    // One step with the shot flag set. The state is one step older than rest, so the limits below
    // are wide enough to drown that bit of sway.
    advanceViewModel(fired, kStep, 0.0f, true, false, false, 0.35f);
    const ViewModelPose kick = viewModelPose(fired);
    EXPECT_LT(kick.offset.z, rest.offset.z - 0.03f) << "back into the shoulder";
    EXPECT_LT(kick.angles.x, rest.angles.x - 3.0f) << "muzzle up";

    const ViewModelPose reload = viewModelPose(play(1.0f, 0.0f, true));
    EXPECT_LT(reload.offset.y, -0.05f);
    EXPECT_GT(reload.angles.z, 20.0f) << "rolled to show the magazine well";

    ViewModelState switched = play(2.0f);
    // A switch has no input of its own in advanceViewModel; setting raise to 0 stands for a weapon
    // just taken out.
    switched.raise = 0.0f;
    advanceViewModel(switched, kStep, 0.0f, false, false, false, 0.35f);
    EXPECT_LT(viewModelPose(switched).offset.y, -0.15f) << "a fresh weapon comes from below";

    EXPECT_GT(largestOffset(4.0f, false), 0.012f) << "walking bobs";
    EXPECT_LT(largestOffset(4.0f, true), 0.5f * largestOffset(4.0f, false)) << "aiming steadies";
}

TEST(ViewModelPose, SettlesBackAfterShotsReloadsAndSwitches) {
    // The disturbances are piled up without a pause: a reload cut short, five shots in consecutive
    // steps, then a switch.
    ViewModelState s = play(1.0f, 0.0f, true);
    for (int i = 0; i < 5; ++i) advanceViewModel(s, kStep, 0.0f, true, false, false, 0.35f);
    EXPECT_LE(s.kick, 1.5f) << "a burst's kick is bounded";
    s.raise = 0.0f;
    // About 90 steps with every input off, after which the gun must be back within the same 5 mm
    // as when it is just held.
    for (float t = 0.0f; t < 1.5f; t += kStep) advanceViewModel(s, kStep, 0.0f, false, false, false, 0.35f);
    const ViewModelPose settled = viewModelPose(s);
    EXPECT_LT(glm::length(settled.offset), 0.005f);
    EXPECT_LT(std::abs(settled.angles.x) + std::abs(settled.angles.z), 1.0f);
}

} // namespace
} // namespace rl
