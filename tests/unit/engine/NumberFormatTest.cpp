#include "platform/engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using rl::fmt::custom00;
using rl::fmt::d2;
using rl::fmt::fixed2;
using rl::fmt::general;
using rl::fmt::roundHalfToEven;
using rl::fmt::roundToInt;
using rl::fmt::shortestDouble;
using rl::fmt::shortestFloat;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

template <typename In>
struct Case {
    In value;
    const char* expected;
};

TEST(NumberFormat, Custom00RoundsHalfAwayFromZeroWithTwoDigits) {
    const std::vector<Case<double>> cases = {
        {0.0, "00"},      {3.4, "03"},     {3.5, "04"},      {2.5, "03"},
        {0.5, "01"},      {-0.5, "-01"},   {-3.4, "-03"},    {-3.5, "-04"},
        {9.5, "10"},      {99.5, "100"},   {-99.5, "-100"},  {123.4, "123"},
        {-12.0, "-12"},   {0.04, "00"},    {1234567.89, "1234568"},
        // Values that round to zero lose their sign.
        {-0.4, "00"},     {-0.0, "00"},    {-0.04, "00"},
        // Taken to 15 significant digits first: the largest double below 0.5
        // reads as 0.500000000000000 and rounds up.
        {0.49999999999999994, "01"},
        // Digits beyond the 15th show as zeros.
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {kNaN, "NaN"},    {kInf, "Infinity"}, {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(custom00(c.value), c.expected) << c.value;
}

TEST(NumberFormat, Fixed2RoundsTheExactBinaryValue) {
    const std::vector<Case<double>> cases = {
        {0.0, "0.00"},        {1.0, "1.00"},         {1234.5678, "1234.57"},
        {99.999, "100.00"},   {-2.5, "-2.50"},
        // Stored just below the written halfway value: rounds down.
        {1.005, "1.00"},      {2.675, "2.67"},       {0.015, "0.01"},
        {9.995, "9.99"},
        // Stored just above it: rounds up.
        {2.345, "2.35"},      {0.005, "0.01"},
        // A float argument is formatted from its own exact value.
        {static_cast<double>(2.345f), "2.35"},
        {static_cast<double>(1.005f), "1.00"},
        // Exact halfway values go away from zero, also far from the decimal point
        // (to_chars alone would give ...0.12 here).
        {0.125, "0.13"},      {0.375, "0.38"},       {-0.125, "-0.13"},
        {1000000000000000.125, "1000000000000000.13"},
        // The sign survives rounding to zero.
        {-0.001, "-0.00"},    {-0.0, "-0.00"},
        {1e21, "1000000000000000000000.00"},
        {kNaN, "NaN"},        {kInf, "Infinity"},    {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixed2(c.value), c.expected) << c.value;
}

TEST(NumberFormat, GeneralShowsSevenSignificantDigits) {
    const std::vector<Case<float>> cases = {
        {0.0f, "0"},               {-0.0f, "-0"},             {1.0f, "1"},
        {-1.5f, "-1.5"},           {0.1f, "0.1"},             {100.0f, "100"},
        {123.456f, "123.456"},     {1.0f / 3.0f, "0.3333333"}, {2.0f / 3.0f, "0.6666667"},
        // Float noise past the 7th digit is hidden.
        {3.3000002f, "3.3"},       {0.1f + 0.2f, "0.3"},
        {1234567.0f, "1234567"},   {9999999.0f, "9999999"},
        // An exact tie at the 7th digit goes to the even digit.
        {1234568.5f, "1234568"},
        // Exponent form from 10^7 up and below 10^-4.
        {12345678.0f, "1.234568E+07"}, {1e7f, "1E+07"},       {16777216.0f, "1.677722E+07"},
        {0.0001f, "0.0001"},       {0.00001f, "1E-05"},       {1.5e-5f, "1.5E-05"},
        // float(1e11) is 99999997952, which rounds up into the next decade.
        {1e11f, "1E+11"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::min(), "1.175494E-38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(general(c.value), c.expected) << c.value;
}

TEST(NumberFormat, D2PadsToTwoDigitsAfterTheSign) {
    const std::vector<Case<long long>> cases = {
        {0, "00"},     {5, "05"},     {-5, "-05"},    {10, "10"},
        {-10, "-10"},  {123, "123"},  {-123, "-123"},
        {std::numeric_limits<long long>::max(), "9223372036854775807"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(d2(c.value), c.expected) << c.value;
}

TEST(NumberFormat, RoundHalfToEvenTable) {
    struct RoundCase {
        double value;
        std::int64_t expected;
    };
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const std::vector<RoundCase> cases = {
        {0.5, 0},     {1.5, 2},     {2.5, 2},      {3.5, 4},    {-0.5, 0},
        {-1.5, -2},   {-2.5, -2},   {2.6, 3},      {-2.6, -3},  {-0.3, 0},
        {0.49999999999999994, 0},   {2.4999999999999996, 2},
        {4503599627370497.0, 4503599627370497}, // 2^52 + 1: already an integer
        {-9223372036854775808.0, kMin},
        {1e300, kMax}, {-1e300, kMin}, {kInf, kMax}, {kNaN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfToEven(c.value), c.expected) << c.value;
}

TEST(NumberFormat, RoundHalfToEvenIgnoresTheFpuRoundingMode) {
    const int saved = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        volatile double a = 2.5, b = 3.5, c = -2.5, d = 2.4;
        EXPECT_EQ(roundHalfToEven(a), 2);
        EXPECT_EQ(roundHalfToEven(b), 4);
        EXPECT_EQ(roundHalfToEven(c), -2);
        EXPECT_EQ(roundHalfToEven(d), 2);
    }
    std::fesetround(saved);
}

TEST(NumberFormat, RoundToIntUsesBankersRoundingAndSaturates) {
    struct IntCase {
        float value;
        int expected;
    };
    const std::vector<IntCase> cases = {
        {2.5f, 2},  {3.5f, 4},   {-2.5f, -2},  {-3.5f, -4}, {0.49999997f, 0}, {7.51f, 8},
        {1e10f, std::numeric_limits<int>::max()},
        {-1e10f, std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundToInt(c.value), c.expected) << c.value;
}

TEST(NumberFormat, ShortestTextTable) {
    const std::vector<Case<float>> floats = {
        {200.0f, "200"},         {0.1f, "0.1"},           {-1.25f, "-1.25"},
        {3.3000002f, "3.3000002"}, {16777216.0f, "16777216"}, {-0.0f, "-0"},
        {1e20f, "100000000000000000000"}, {1e21f, "1e+21"},
        {1e-7f, "0.0000001"},    {1.5e-8f, "1.5e-08"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : floats) EXPECT_EQ(shortestFloat(c.value), c.expected) << c.value;

    const std::vector<Case<double>> doubles = {
        {0.1, "0.1"},  {0.1 + 0.2, "0.30000000000000004"}, {200.0, "200"},
        {1e300, "1e+300"}, {-kInf, "-Infinity"},
    };
    for (const auto& c : doubles) EXPECT_EQ(shortestDouble(c.value), c.expected) << c.value;
}

// Spreads bit patterns over every exponent; NaNs are skipped.
template <typename Bits, typename Real, typename Parse>
void expectRoundTrips(std::string (*format)(Real), Parse parse) {
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto bits = static_cast<Bits>(state >> (64 - 8 * sizeof(Bits)));
        Real v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isnan(v)) continue;
        const std::string text = format(v);
        const Real back = parse(text.c_str());
        ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
    }
}

TEST(NumberFormat, ShortestTextReadsBackToTheSameBits) {
    expectRoundTrips<std::uint32_t>(&shortestFloat,
                                    [](const char* s) { return std::strtof(s, nullptr); });
    expectRoundTrips<std::uint64_t>(&shortestDouble,
                                    [](const char* s) { return std::strtod(s, nullptr); });
}

} // namespace
