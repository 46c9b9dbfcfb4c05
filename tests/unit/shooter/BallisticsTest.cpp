// The rules of a round's flight, a steady aim and the view's requests, as tables.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/view/Steadiness.h"
#include "platform/kits/shooter/view/ViewStack.h"

namespace rl {
namespace {

using namespace ballistics;

// Checks the flight arithmetic, the breath and drift of a steady aim, and the stack of view
// requests by direct calls, without a level or frames. Drop and drift both grow with the square of
// the travel time, and the path from launch must agree with them at the same moment. aimToHit is
// judged by flying its answer and measuring how near it passes. Breath and ViewStack keep state
// between calls, so the order of the updates and requests in their tests matters.
TEST(BallisticRules, DropTravelTimeAndHoldoverByDistanceAndVelocity) {
    struct Case {
        float distance, velocity, seconds, drop;
    };
    // t = d / v, drop = g t^2 / 2.
    const Case cases[] = {
        {100, 850, 0.117647f, 0.067889f},
        {300, 850, 0.352941f, 0.611003f},
        {300, 900, 0.333333f, 0.545000f},
        {500, 850, 0.588235f, 1.697232f},
        {800, 900, 0.888889f, 3.875556f},
        {0, 850, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m at " << c.velocity << " m/s");
        // For 300 m at 900 m/s: 300 / 900 = 0.333333 s, and 9.81 * 0.333333^2 / 2 = 0.545 m.
        EXPECT_NEAR(travelTime(c.distance, c.velocity), c.seconds, 1e-5f);
        EXPECT_NEAR(dropAt(c.distance, c.velocity), c.drop, 1e-4f);
        // The holdover is the angle whose tangent is drop over distance: 0.611 / 300 gives about
        // 0.117 degrees. At distance zero that would be 0 / 0, so the expected mark is set to
        // zero.
        const float mark = c.distance > 0 ? glm::degrees(std::atan(c.drop / c.distance)) : 0.0f;
        EXPECT_NEAR(holdoverDegrees(c.distance, c.velocity), mark, 1e-4f);
    }
    // A velocity of zero marks a hitscan round; it must give zero time and drop, not a division by
    // zero.
    EXPECT_EQ(travelTime(300, 0), 0.0f) << "a hitscan round arrives at once";
    EXPECT_EQ(dropAt(300, 0), 0.0f);
}

TEST(BallisticRules, WindBlowsTowardItsDirectionAndDriftsWithTheSquareOfTheTime) {
    struct Case {
        float direction;
        glm::vec3 toward;
    };
    // The angle says where the wind goes, not where it comes from: 0 is +Z, and 90 is +X.
    const Case cases[] = {{0, {0, 0, 1}}, {90, {1, 0, 0}}, {180, {0, 0, -1}}, {270, {-1, 0, 0}}};
    for (const Case& c : cases) {
        const glm::vec3 v = Wind{4.0f, c.direction}.velocity();
        EXPECT_LT(glm::distance(v, c.toward * 4.0f), 1e-5f) << c.direction << " degrees";
    }
    // 5 m/s across a 300 m shot at 850 m/s: kWindCarry * 5 * t^2 / 2.
    EXPECT_NEAR(driftAt(300, 850, 5), 0.5f * kWindCarry * 5.0f * 0.352941f * 0.352941f, 1e-5f);
    // Twice the distance at the same speed is twice the time, so four times the drift.
    EXPECT_NEAR(driftAt(600, 850, 5), 4.0f * driftAt(300, 850, 5), 1e-4f);
    EXPECT_NEAR(driftAt(300, 850, -5), -driftAt(300, 850, 5), 1e-6f) << "from the other side";
    EXPECT_EQ(driftAt(300, 850, 0), 0.0f) << "calm";

    // The path itself: a crosswind toward +X pushes a round fired along +Z to the right.
    const Trajectory path = launch({0, 0, 0}, {0, 0, 1}, 850, Wind{5, 90});
    // At this moment the round is 300 m out along Z, which also shows that the path loses no
    // forward speed.
    const float t = travelTime(300, 850);
    const glm::vec3 there = path.at(t);
    EXPECT_NEAR(there.x, driftAt(300, 850, 5), 1e-4f);
    EXPECT_NEAR(there.y, -dropAt(300, 850), 1e-4f);
    EXPECT_NEAR(there.z, 300.0f, 1e-3f);
}

TEST(BallisticRules, AimToHitPutsTheRoundOnTheTarget) {
    struct Case {
        glm::vec3 target;
        Wind wind;
    };
    const Case cases[] = {
        {{0, 1.6f, 300}, {}},              // level, calm
        {{40, 1.6f, 250}, {6, 90}},        // off to the side, crosswind
        {{-20, -9, 120}, {3, 200}},        // from a roost, down
        {{0, 30, 500}, {8, 0}},            // up a hill, tailwind
    };
    const glm::vec3 eye(0, 1.6f, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << " " << c.target.y << " " << c.target.z);
        const glm::vec3 dir = aimToHit(eye, c.target, 850, c.wind);
        EXPECT_NEAR(glm::length(dir), 1.0f, 1e-5f);
        // Closest approach of the flown path to the target.
        const Trajectory path = launch(eye, dir, 850, c.wind);
        float nearest = 1e9f;
        // A step of 1e-5 s is 8.5 mm of flight at 850 m/s, so a path through the target has a
        // sample within about 4.3 mm, inside the 1 cm limit. One second reaches well past the
        // furthest target, about 501 m away.
        for (float t = 0; t < 1.0f; t += 1e-5f) nearest = std::min(nearest, glm::distance(path.at(t), c.target));
        EXPECT_LT(nearest, 0.01f);
        // And the straight line would have missed low.
        const Trajectory straight = launch(eye, c.target - eye, 850, c.wind);
        float straightNearest = 1e9f;
        for (float t = 0; t < 1.0f; t += 1e-5f) straightNearest = std::min(straightNearest, glm::distance(straight.at(t), c.target));
        // Even the shortest shot, about 122 m, falls some 0.10 m in its 0.144 s, so 3 cm separates
        // a corrected aim from an uncorrected one.
        EXPECT_GT(straightNearest, 0.03f);
    }
}

TEST(BallisticRules, DamageFallsToHalfBetweenFalloffStartAndRange) {
    // Full damage, start of the falloff, and the distance where it ends. At 100 m, halfway from 50
    // to 150, half of the 50-point loss applies: 75. Past 150 m it stays at 50.
    const DamageFalloff f{100, 50, 150};
    const std::pair<float, float> cases[] = {{0, 100}, {50, 100}, {100, 75}, {150, 50}, {400, 50}};
    for (const auto& [distance, damage] : cases) EXPECT_FLOAT_EQ(f.at(distance), damage) << distance << " m";
    EXPECT_FLOAT_EQ((DamageFalloff{30, 0, 100}).at(90), 30.0f) << "no falloff start: full damage";
}

TEST(SteadyAim, HeldBreathLastsFourSecondsThenRecoversWithStrongerDrift) {
    using steadiness::Breath;
    Breath b;
    // The arguments are the time step, whether the breath key is held, and whether the scope is
    // up.
    b.update(0.1f, true, false);
    EXPECT_EQ(b.state(), Breath::State::Steady) << "no holding without the scope";
    b.update(0.1f, true, true);
    EXPECT_EQ(b.state(), Breath::State::Holding);
    EXPECT_FLOAT_EQ(b.swayFactor(), steadiness::kHeldFactor);
    // The bar must be within 0.01 of half after these 2 s, so the 0.1 s update that began the hold
    // costs no breath; it would have taken 0.025.
    for (int i = 0; i < 200; ++i) b.update(0.01f, true, true); // 2 s
    EXPECT_EQ(b.state(), Breath::State::Holding);
    EXPECT_NEAR(b.bar(), 0.5f, 0.01f);
    // One step more than 2 s, so the total passes the limit even if the summed floats fall
    // slightly short.
    for (int i = 0; i < 201; ++i) b.update(0.01f, true, true); // past 4 s: out of breath though still pressed
    EXPECT_EQ(b.state(), Breath::State::Recovering);
    EXPECT_FLOAT_EQ(b.swayFactor(), steadiness::kRecoveringFactor);
    b.update(1.0f, true, true);
    EXPECT_EQ(b.state(), Breath::State::Recovering) << "no new hold while recovering";
    b.update(steadiness::kRecoverSeconds, false, true);
    EXPECT_EQ(b.state(), Breath::State::Steady);
    EXPECT_FLOAT_EQ(b.bar(), 1.0f);

    // Let go early: a shorter recovery, in proportion.
    b.update(0.01f, true, true);
    // The update before this one starts the hold; this one spends 2 s of it, half the breath.
    b.update(2.0f, true, true);
    b.update(0.01f, false, true);
    EXPECT_EQ(b.state(), Breath::State::Recovering);
    // Half the breath spent needs half the full recovery; the 0.02 s is margin.
    b.update(steadiness::kRecoverSeconds * 0.5f + 0.02f, false, true);
    EXPECT_EQ(b.state(), Breath::State::Steady);
}

TEST(SteadyAim, TheDriftStaysWithinItsAmplitudeAndScalesWithIt) {
    float largest = 0.0f;
    for (float t = 0; t < 30.0f; t += 0.01f) {
        const glm::vec2 d = steadiness::drift(t, 0.4f);
        largest = std::max(largest, glm::length(d));
        // Half the amplitude must give half the drift at the same time, so the amplitude only
        // scales the pattern and never changes it.
        EXPECT_NEAR(glm::length(steadiness::drift(t, 0.2f)), glm::length(d) * 0.5f, 1e-5f);
    }
    // With both axes at the full amplitude the vector is sqrt(2), about 1.414, times as long; 1.42
    // leaves a little for rounding.
    EXPECT_LE(largest, 0.4f * 1.42f);
    EXPECT_GT(largest, 0.4f * 0.8f) << "it does wander";
}

TEST(ViewRequests, TheHighestPriorityWinsAndReleasingUncoversTheOneBelow) {
    ViewStack s;
    EXPECT_EQ(s.top(), nullptr);
    s.request("aim", {ViewMode::Sights, viewPriority::Sights, 55});
    s.request("bulletcam", {ViewMode::BulletCam, viewPriority::BulletCam, 40});
    // If this were added beside the first "aim" request, the single release below would leave the
    // Sights one behind and the stack would not end empty.
    s.request("aim", {ViewMode::Scope, viewPriority::Scope, 15}); // the same source replaces its request
    ASSERT_NE(s.top(), nullptr);
    // The scope request came later but has the lower priority, so recency does not decide.
    EXPECT_EQ(s.top()->mode, ViewMode::BulletCam);
    s.release("bulletcam");
    EXPECT_EQ(s.top()->mode, ViewMode::Scope);
    EXPECT_FLOAT_EQ(s.top()->fieldOfView, 15.0f);
    s.release("aim");
    EXPECT_EQ(s.top(), nullptr);
    EXPECT_STREQ(viewModeName(ViewMode::BulletCam), "bulletcam");
}

} // namespace
} // namespace rl
