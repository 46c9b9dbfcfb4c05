/*
 * Checks the random source in three ways: outputs pinned for fixed seeds, the static bit-to-float
 * mappings at their ends, and the spread of many draws. Apart from the test of the shared global
 * source, the drawing tests build their own seeded generators, so they don't depend on the order
 * they run in. The statistical tests count draws into bins and compare chiSquare, a fraction or a
 * mean with a fixed bound.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <glm/geometric.hpp>

namespace {

using rl::Random;

// Returns 0 when each bin holds exactly expectedPerBin and grows with unevenness: with 10000
// expected, a bin holding 10200 adds 200 * 200 / 10000 = 4. expectedPerBin must not be zero.
double chiSquare(const std::vector<int>& counts, double expectedPerBin) {
    double sum = 0.0;
    for (int c : counts) sum += (c - expectedPerBin) * (c - expectedPerBin) / expectedPerBin;
    return sum;
}

// Each product of two floats is exact in double, so only the sums round, far below float
// precision. A point slightly outside the unit ball is therefore not rounded back to 1.0.
double exactLengthSquared(const glm::vec3& p) {
    return static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y +
           static_cast<double>(p.z) * p.z;
}

// The order counts as well as the values: one extra draw while seeding would shift all six.
TEST(Random, MatchesThePcg32ReferenceOutput) {
    Random random(42);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                      0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t e : expected) EXPECT_EQ(random.nextU32(), e);
}

// Every mapping on top of the generator is pinned too: if this changes, saved
// replays and seeded scripts play differently (or a platform rounds differently).
TEST(Random, MappedSequenceIsPinned) {
    Random random(2024);
    std::uint64_t hash = 1469598103934665603ULL; // FNV-1a over the bit patterns
    // Feeds the four bytes lowest first by shifting, so the hash doesn't depend on the host's byte
    // order.
    auto mix = [&hash](std::uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFFu;
            hash *= 1099511628211ULL;
        }
    };
    // Hashes the bit pattern, not the value, so a difference in the last bit, or between 0.0 and
    // -0.0, changes the result.
    auto mixFloat = [&mix](float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    };
    for (int i = 0; i < 1000; ++i) {
        mix(static_cast<std::uint32_t>(random.range(-7, 1000)));
        mixFloat(random.range(-3.5f, 12.25f));
        mixFloat(random.value());
        // Named locals fix the order of the two draws; as arguments of one call they could be
        // evaluated in either order.
        const glm::vec3 in = random.insideUnitSphere();
        const glm::vec3 on = random.onUnitSphere();
        for (int k = 0; k < 3; ++k) {
            mixFloat(in[k]);
            mixFloat(on[k]);
        }
    }
    // Each round mixes nine words (one int, two floats, six coordinates), so this covers 9000
    // values.
    EXPECT_EQ(hash, 3297349372946805234ULL);
}

TEST(Random, SameSeedGivesSameSequenceAndReseedingRestarts) {
    // Mixed calls, as the game makes them.
    auto draw = [](Random& random) {
        std::vector<float> out;
        for (int i = 0; i < 100; ++i) {
            out.push_back(random.range(0.0f, 100.0f));
            out.push_back(static_cast<float>(random.range(0, 1000)));
            out.push_back(random.insideUnitSphere().x);
        }
        return out;
    };
    Random a(7);
    Random b(7);
    Random other(8);
    const std::vector<float> first = draw(a);
    EXPECT_EQ(draw(b), first);
    EXPECT_NE(draw(other), first);
    // By now the generator is 300 calls into its sequence, so seeding has to reset all of its
    // state, not just adjust it.
    a.seed(7);
    EXPECT_EQ(draw(a), first);
}

TEST(Random, GlobalIsOneSharedSeedableSource) {
    EXPECT_EQ(&Random::global(), &Random::global());
    // This leaves the shared source reseeded and advanced for whatever runs later in the same
    // process.
    Random::global().seed(99);
    Random twin(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::global().nextU32(), twin.nextU32());
}

TEST(Random, UnitMappingReachesBothEnds) {
    EXPECT_EQ(Random::unitFromBits(0u), 0.0f);
    EXPECT_EQ(Random::unitFromBits(0xFFu), 0.0f); // only the top 24 bits count
    EXPECT_EQ(Random::unitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Random::unitFromBits(0xFFFFFF00u), 1.0f);
    // Dropping the low 8 bits leaves 0xFFFFFE, one step below the top; 0x100 on the next line
    // leaves 1, the smallest nonzero input.
    EXPECT_LT(Random::unitFromBits(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(Random::unitFromBits(0x100u), 0.0f);
}

TEST(Random, LerpHitsBothEndsExactlyAndStaysInside) {
    struct Pair {
        float min, max;
    };
    // Includes equal ends, reversed ends and ends of very different size, where rounding in min +
    // (max - min) * t could miss or pass an end.
    const std::vector<Pair> pairs = {
        {0.0f, 1.0f},  {0.1f, 0.7f},     {-1e-8f, 3e7f}, {-2.5f, 7.0f},
        {5.0f, 5.0f},  {0.1f, 0.1f},     {3.0f, -2.0f},  {-1e30f, 1e30f},
    };
    for (const auto& p : pairs) {
        const float lo = std::min(p.min, p.max);
        const float hi = std::max(p.min, p.max);
        EXPECT_EQ(Random::lerpInclusive(p.min, p.max, Random::unitFromBits(0u)), p.min);
        EXPECT_EQ(Random::lerpInclusive(p.min, p.max, Random::unitFromBits(~0u)), p.max);
        // The limit stays 0x01000000 below the top, more than one step, so the unsigned addition
        // can't wrap to a small value and keep the loop going.
        for (std::uint32_t bits = 0; bits < 0xFFFFFFFFu - 0x01000000u; bits += 0x00FFF1F3u) {
            const float r = Random::lerpInclusive(p.min, p.max, Random::unitFromBits(bits));
            ASSERT_GE(r, lo) << p.min << " " << p.max << " " << bits;
            ASSERT_LE(r, hi) << p.min << " " << p.max << " " << bits;
        }
    }
}

TEST(Random, IntRangeExcludesItsMaximumAndHitsEveryValue) {
    Random random(1);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 10000; ++i) {
        const int v = random.range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        // Shifts -3..3 to the indices 0..6. The assertions above leave the test on a value that
        // would index outside the vector.
        ++seen[static_cast<std::size_t>(v + 3)];
    }
    for (int count : seen) EXPECT_GT(count, 0);

    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(random.range(5, 6), 5);
        EXPECT_EQ(random.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
        EXPECT_EQ(random.range(INT_MIN, INT_MIN + 1), INT_MIN);
        // This span is 4294967295, which doesn't fit in an int, so the width can't be computed
        // with signed subtraction.
        EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(Random, EmptyIntRangeReturnsMinWithoutDrawing) {
    Random random(3);
    Random twin(3);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    // Equal next outputs show that neither empty range consumed a draw.
    EXPECT_EQ(random.nextU32(), twin.nextU32());
}

TEST(Random, FloatRangesStayInsideBothEnds) {
    Random random(5);
    for (int i = 0; i < 20000; ++i) {
        const float u = random.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const float r = random.range(-2.5f, 7.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 7.0f);
        const float reversed = random.range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
}

// The statistical checks use fixed seeds, so they pass or fail the same way on
// every run; the bounds are loose enough for any sound generator.
TEST(Random, IntAndUnitDrawsAreEvenlySpread) {
    Random random(11);
    constexpr int kBins = 10;
    constexpr int kDraws = 100000;
    std::vector<int> ints(kBins, 0);
    std::vector<int> units(kBins, 0);
    for (int i = 0; i < kDraws; ++i) {
        ++ints[static_cast<std::size_t>(random.range(0, kBins))];
        // value() may return exactly 1.0, which would give bin 10, so it is clamped to 9.
        const int bin = std::min(kBins - 1, static_cast<int>(random.value() * kBins));
        ++units[static_cast<std::size_t>(bin)];
    }
    // 9 degrees of freedom: 40 is far beyond the 0.1% tail (27.9).
    EXPECT_LT(chiSquare(ints, kDraws / kBins), 40.0);
    EXPECT_LT(chiSquare(units, kDraws / kBins), 40.0);
}

TEST(Random, LargeIntSpanHasNoModuloBias) {
    // With span = 3 * 2^29, a plain modulo puts 75% of draws in the lower two
    // thirds of the range instead of 66.7%.
    Random random(13);
    constexpr int kSpan = 3 << 29;
    constexpr int kDraws = 30000;
    int lower = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Dividing first gives 2^30; multiplying kSpan by 2 first would overflow int.
        if (random.range(0, kSpan) < (kSpan / 3) * 2) ++lower;
    }
    // The tolerance is about seven standard errors at 30000 draws, yet well under the 0.083 gap a
    // plain modulo would show.
    EXPECT_NEAR(static_cast<double>(lower) / kDraws, 2.0 / 3.0, 0.02);
}

TEST(Random, InsideUnitSphereIsUniformInTheBall) {
    Random random(17);
    constexpr int kDraws = 40000;
    int innerHalf = 0;
    std::vector<int> octants(8, 0);
    glm::dvec3 sum(0.0);
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = random.insideUnitSphere();
        const double lengthSquared = exactLengthSquared(p);
        ASSERT_LE(lengthSquared, 1.0);
        if (lengthSquared < 0.25) ++innerHalf;
        // One bit per negative coordinate: signs (-, +, -) give 1 | 4 = 5. Zero counts as
        // positive.
        ++octants[(p.x < 0 ? 1u : 0u) | (p.y < 0 ? 2u : 0u) | (p.z < 0 ? 4u : 0u)];
        sum += glm::dvec3(p);
    }
    // A uniform ball has 1/8 of its volume within half the radius; a generator
    // that scaled a direction by a uniform radius would put half of its points there.
    EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.125, 0.01);
    EXPECT_LT(chiSquare(octants, kDraws / 8.0), 30.0);
    EXPECT_LT(glm::length(sum / static_cast<double>(kDraws)), 0.02);
}

TEST(Random, OnUnitSphereIsUniformOnTheSurface) {
    Random random(19);
    constexpr int kDraws = 40000;
    constexpr int kBins = 10;
    std::vector<int> heights(kBins, 0);
    glm::dvec3 sum(0.0);
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = random.onUnitSphere();
        ASSERT_NEAR(std::sqrt(exactLengthSquared(p)), 1.0, 1e-6);
        // On a uniform sphere each coordinate is uniform in [-1, 1].
        const int bin = std::min(kBins - 1, static_cast<int>((p.z + 1.0f) * 0.5f * kBins));
        ++heights[static_cast<std::size_t>(bin)];
        sum += glm::dvec3(p);
    }
    EXPECT_LT(chiSquare(heights, kDraws / kBins), 40.0);
    EXPECT_LT(glm::length(sum / static_cast<double>(kDraws)), 0.02);
}

} // namespace
