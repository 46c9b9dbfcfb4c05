#include <gtest/gtest.h>

#include "platform/engine/stats/FrameTimes.h"

namespace rl {
namespace {

FrameTimes statsOf(std::initializer_list<double> times) {
    FrameTimes s;
    for (double t : times) s.record(t);
    return s;
}

TEST(FrameTimes, LeavesOutTheFirstFrameAndCountsStrictlyOverEachLimit) {
    // The 5000 ms first frame is the boot: it must not show up anywhere.
    const FrameTimes s = statsOf({5000.0, 10.0, 16.7, 16.8, 700.0, 700.5});
    EXPECT_EQ(s.frames(), 5u);
    EXPECT_EQ(s.countOver(16.7), 3u);
    EXPECT_EQ(s.countOver(700.0), 1u);
    EXPECT_DOUBLE_EQ(s.percentile(100.0), 700.5);
    EXPECT_EQ(s.summary(123.4), "frames 5, median 16.8 ms, p99 700.5 ms, over-16.7 3, over-700 1, peak RSS 123 MB");
}

TEST(FrameTimes, PercentilesByNearestRank) {
    FrameTimes s;
    s.record(0.0); // first, left out
    for (int i = 100; i >= 1; --i) s.record(i); // out of order on purpose
    struct Case {
        double p, expected;
    } cases[] = {{50.0, 50.0}, {99.0, 99.0}, {100.0, 100.0}, {1.0, 1.0}, {0.5, 1.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(s.percentile(c.p), c.expected) << "p" << c.p;
}

TEST(FrameTimes, ARunOfOneFrameReportsNothing) {
    const FrameTimes s = statsOf({42.0});
    EXPECT_EQ(s.summary(0.0), "frames 0, median 0.0 ms, p99 0.0 ms, over-16.7 0, over-700 0, peak RSS 0 MB");
}

} // namespace
} // namespace rl
