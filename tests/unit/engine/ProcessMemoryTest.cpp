#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/engine/stats/ProcessMemory.h"

namespace rl {
namespace {

TEST(ProcessMemory, ResidentSizeFollowsMemoryTheProcessTouches) {
    const double before = residentMegabytes();
    // A test binary is megabytes, not bytes or gigabytes: catches a unit mix-up.
    EXPECT_GT(before, 1.0);
    EXPECT_LT(before, 4096.0);

    constexpr std::size_t kBlock = 64u << 20;
    std::unique_ptr<char[]> block(new char[kBlock]);
    std::memset(block.get(), 1, kBlock); // touched pages become resident
    const double during = residentMegabytes();
    EXPECT_GT(during, before + 48.0);
    EXPECT_GE(peakRssMegabytes(), during - 1.0);
    EXPECT_EQ(block[kBlock - 1], 1);
}

} // namespace
} // namespace rl
