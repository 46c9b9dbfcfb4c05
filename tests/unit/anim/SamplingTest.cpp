/*
 * Tests the functions that read a value from a list of keyframes at a given time: linear for
 * vectors, slerp for rotations given as Euler angles, and stepped for active flags. They are
 * called directly with small key lists, with no clip or animator involved. Times before the first
 * key or after the last give the end values. Rotations are compared as quaternions, because
 * different Euler angles can describe one rotation.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/anim/KeyframeSampling.h"
#include "platform/engine/Transform.h"

namespace rl {
namespace {

// Same rotation (q and -q are one rotation).
::testing::AssertionResult sameRotation(const glm::quat& a, const glm::quat& b) {
    // The dot product of unit quaternions is the cosine of half the angle between them, and its
    // absolute value treats q and -q alike. The limit of 1e-5 below lets through a difference of
    // about half a degree.
    const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    if (d > 1.0f - 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ: euler " << eulerDegreesFromQuat(a).x << ","
                                         << eulerDegreesFromQuat(a).y << "," << eulerDegreesFromQuat(a).z << " vs "
                                         << eulerDegreesFromQuat(b).x << "," << eulerDegreesFromQuat(b).y << ","
                                         << eulerDegreesFromQuat(b).z;
}

float angleBetween(const glm::quat& a, const glm::quat& b) {
    // Rounding can push the dot product slightly above 1, where acos would return NaN, so it is
    // capped first. The inputs are taken to be of unit length.
    return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))));
}

TEST(KeyframeSampling, LinearInterpolatesBetweenKeysAndClampsAtTheEnds) {
    const std::vector<Keyframe> keys = {{0, {0, 0, 0}}, {1, {10, 20, -10}}, {3, {10, 0, 0}}};
    struct Case {
        float time;
        glm::vec3 expected;
    };
    // The keys are unevenly spaced, so the fraction has to come from the span around the time. At
    // 2.5, three quarters of the way from 1 to 3, y falls from 20 to 5 and z rises from -10 to
    // -2.5.
    const Case cases[] = {
        {-1.0f, {0, 0, 0}},  {0.0f, {0, 0, 0}},    {0.5f, {5, 10, -5}}, {1.0f, {10, 20, -10}},
        {2.0f, {10, 10, -5}}, {2.5f, {10, 5, -2.5f}}, {3.0f, {10, 0, 0}},   {9.0f, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 v = sampleLinear(keys, c.time);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << "t=" << c.time;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << "t=" << c.time;
        EXPECT_NEAR(v.z, c.expected.z, 1e-5f) << "t=" << c.time;
    }
}

TEST(KeyframeSampling, TwoKeysAtOneTimeMakeAJumpAndOneKeyHoldsItsValue) {
    // At exactly 1 the later of the two keys wins, so x goes from 0 to 5 with no blend in between.
    const std::vector<Keyframe> jump = {{0, {0, 0, 0}}, {1, {0, 0, 0}}, {1, {5, 0, 0}}, {2, {5, 0, 0}}};
    EXPECT_FLOAT_EQ(sampleLinear(jump, 0.999f).x, 0.0f);
    EXPECT_FLOAT_EQ(sampleLinear(jump, 1.0f).x, 5.0f);
    EXPECT_FLOAT_EQ(sampleLinear(jump, 1.5f).x, 5.0f);

    const std::vector<Keyframe> single = {{0.5f, {1, 2, 3}}};
    for (float t : {-1.0f, 0.5f, 7.0f}) EXPECT_EQ(sampleLinear(single, t), glm::vec3(1, 2, 3));
    // With no keys at all the result is the zero vector.
    EXPECT_EQ(sampleLinear({}, 1.0f), glm::vec3(0.0f));
}

TEST(KeyframeSampling, RotationSlerpsBetweenEulerKeys) {
    struct Case {
        glm::vec3 from, to;
        float fraction;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 90, 0}, 0.5f, {0, 45, 0}},
        {{0, 0, 0}, {90, 0, 0}, 0.25f, {22.5f, 0, 0}},
        {{0, 0, 0}, {0, 0, -60}, 0.5f, {0, 0, -30}},
        {{0, 350, 0}, {0, 10, 0}, 0.5f, {0, 0, 0}},    // the short way, through 0, not 180
        {{0, 10, 0}, {0, 350, 0}, 0.25f, {0, 5, 0}},
        {{0, 0, 0}, {0, 90, 0}, -3.0f, {0, 0, 0}},     // clamped before the first key
        {{0, 0, 0}, {0, 90, 0}, 4.0f, {0, 90, 0}},     // and after the last
    };
    for (const Case& c : cases) {
        // Keys at 0 and 1 make the time equal to the fraction of the turn. From 10 to 350 the
        // short arc is 20 degrees, so a quarter of it leads back to 5.
        const std::vector<Keyframe> keys = {{0, c.from}, {1, c.to}};
        EXPECT_TRUE(sameRotation(sampleRotation(keys, c.fraction), quatFromEulerDegrees(c.expected)))
            << "from " << c.from.y << " to " << c.to.y << " at " << c.fraction;
    }
}

TEST(KeyframeSampling, RotationTurnsAtAConstantRateUnlikeBlendedAngles) {
    // Blending the Euler angles of (90, 90, 0) would not split the arc evenly;
    // a slerp covers equal angles in equal times.
    const std::vector<Keyframe> keys = {{0, {0, 0, 0}}, {1, {90, 90, 0}}};
    const glm::quat start = sampleRotation(keys, 0.0f);
    const glm::quat middle = sampleRotation(keys, 0.5f);
    const glm::quat end = sampleRotation(keys, 1.0f);
    EXPECT_TRUE(sameRotation(end, quatFromEulerDegrees({90, 90, 0})));
    EXPECT_NEAR(angleBetween(start, middle), angleBetween(middle, end), 1e-4f);
    // Rules out plain blending of the angles, which would give exactly (45, 45, 0) halfway.
    EXPECT_FALSE(sameRotation(middle, quatFromEulerDegrees({45, 45, 0})));
}

TEST(KeyframeSampling, ActiveIsSteppedAtKeyTimesWithXAboveHalf) {
    // The third key has x at exactly 0.5 and counts as inactive, while 0.51 counts as active: the
    // test is strictly above half. Values aren't blended, so 0.49 is still off just before the key
    // at 0.5.
    const std::vector<Keyframe> keys = {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1, {0.5f, 0, 0}}, {2, {0.51f, 0, 0}}};
    struct Case {
        float time;
        bool active;
    };
    const Case cases[] = {{-1, false}, {0, false},    {0.49f, false}, {0.5f, true}, {0.99f, true},
                          {1, false},  {1.99f, false}, {2, true},      {5, true}};
    for (const Case& c : cases) EXPECT_EQ(sampleActive(keys, c.time), c.active) << "t=" << c.time;
    EXPECT_FALSE(sampleActive({}, 0.0f));
}

} // namespace
} // namespace rl
