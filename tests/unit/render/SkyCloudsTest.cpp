// The sky's cloud threshold and drift.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/sky/SkyClouds.h"

namespace rl {
namespace {

TEST(SkyClouds, MoreCoverLowersTheThresholdAndNoCoverShowsNone) {
    for (const float none : {0.0f, -1.0f, std::nanf("")}) EXPECT_GT(skyClouds(none, 0).threshold, 1.0f) << none;
    float last = 2.0f;
    for (const float cover : {0.1f, 0.4f, 0.7f, 1.0f}) {
        const float t = skyClouds(cover, 0).threshold;
        EXPECT_LT(t, last) << cover;
        EXPECT_GE(t, 0.0f) << cover;
        last = t;
    }
    EXPECT_EQ(skyClouds(5.0f, 0).threshold, skyClouds(1.0f, 0).threshold);
}

// The frame's clock wraps every twenty minutes; the clouds must not jump there.
TEST(SkyClouds, DriftIsSteadyAndWholeTilesByTheClockWrap) {
    EXPECT_NEAR(skyClouds(0.5f, 0.0f).drift, 0.0f, 1e-6f);
    EXPECT_NEAR(skyClouds(0.5f, 1199.99f).drift, 1.0f, 1e-4f); // just short of a whole tile: 0 next
    EXPECT_GT(skyClouds(0.5f, 10.0f).drift, skyClouds(0.5f, 5.0f).drift);
    EXPECT_LT(skyClouds(0.5f, 10.0f).drift - skyClouds(0.5f, 5.0f).drift, 0.05f);
    EXPECT_EQ(skyClouds(0.5f, INFINITY).drift, 0.0f);
}

} // namespace
} // namespace rl
