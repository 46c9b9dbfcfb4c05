#include "platform/engine/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace rl::floattext;

std::string joined(const Digits& d) {
    return (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
}

TEST(FloatText, KnownTexts) {
    struct Case {
        float value;
        const char* text;
    };
    // Shortest digits, plain or exponent notation whichever is shorter.
    const std::vector<Case> cases = {
        {0.0f, "0"},          {-0.0f, "-0"},          {1.0f, "1"},
        {0.1f, "0.1"},        {-2.5f, "-2.5"},        {100.0f, "100"},
        {1e20f, "1e+20"},     {123456.0f, "123456"},  {1e-05f, "1e-05"},
        {0.0001f, "1e-04"},     {0.001f, "0.001"},  {3.4028235e38f, "3.4028235e+38"},
        {1.4e-45f, "1e-45"},  {16777216.0f, "16777216"}, {3.1769664e11f, "317696638976"}, {0.3f, "0.3"},
        {1.17549435e-38f, "1.1754944e-38"}, {2.0f / 3.0f, "0.6666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortestText(c.value), c.text) << c.text;

    EXPECT_EQ(joined(shortest(0.1)), "1e-1");
    EXPECT_EQ(joined(shortest(5e-324)), "5e-324");
    EXPECT_EQ(joined(shortest(-1.7976931348623157e308)), "-17976931348623157e308");
    // Exact ties round to the even digit; other values from their exact binary value.
    EXPECT_EQ(joined(rounded(0.125, 2)), "12e-1");
    EXPECT_EQ(joined(rounded(0.375, 2)), "38e-1");
    EXPECT_EQ(joined(rounded(2.675, 3)), "267e0");
    EXPECT_EQ(joined(rounded(9.5, 1)), "1e1");
    EXPECT_EQ(fixed(2.675, 2), "2.67");
    EXPECT_EQ(fixed(-0.0, 2), "-0.00");
    EXPECT_EQ(fixed(1e21, 2), "1000000000000000000000.00");
}

TEST(FloatText, ParsesOnlyWholeNumbersThatFit) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {"1.5", true, 1.5},     {"-.5e3", true, -500.0}, {"1.", true, 1.0},   {"2E-3", true, 0.002},
        {"1e+5", true, 1e5},    {"inf", true, inf},      {"-Infinity", true, -inf},
        {"4e-320", true, 4e-320},
        {"", false, 0},         {"+1", false, 0},        {" 1", false, 0},    {"1 ", false, 0},
        {"1e", false, 0},       {"1e+", false, 0},       {".", false, 0},     {"-", false, 0},
        {"0x10", false, 0},     {"1.2.3", false, 0},     {"infinit", false, 0},
        {"1e400", false, 0},    {"-1e400", false, 0},    {"1e-400", false, 0},
    };
    for (const auto& c : cases) {
        double out = -7.0;
        EXPECT_EQ(parse(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -7.0) << c.text;
    }
    double n = 0;
    EXPECT_TRUE(parse("nan(abc_1)", n) && std::isnan(n));
    EXPECT_FALSE(parse("nan(a b)", n));
    // A float's own range: beyond it is out of range, a subnormal still fits.
    float f = -7.0f;
    EXPECT_FALSE(parse("3.5e38", f));
    EXPECT_FALSE(parse("1e-46", f));
    EXPECT_EQ(f, -7.0f);
    EXPECT_TRUE(parse("1e-39", f));
    EXPECT_EQ(f, 1e-39f);
    EXPECT_TRUE(parse("0.000", f));
    EXPECT_EQ(f, 0.0f);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Where the standard library has floating-point to_chars, the results must be
// the same bytes, over values drawn from every exponent.
template <typename Real, typename Bits>
std::vector<Real> sampleValues(std::size_t count) {
    std::mt19937_64 random(20261225);
    std::vector<Real> values;
    while (values.size() < count) {
        const auto bits = static_cast<Bits>(random());
        Real v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    // Powers of two, where the interval that reads back is lopsided.
    for (int e = std::numeric_limits<Real>::min_exponent - 1; e < std::numeric_limits<Real>::max_exponent; ++e)
        values.push_back(std::ldexp(Real(1), e));
    return values;
}

template <typename Real>
std::string standardScientific(Real v, std::optional<int> precision) {
    char buf[512];
    const auto r = precision ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, *precision)
                             : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return std::string(buf, r.ptr);
}

std::string asScientific(const Digits& d) {
    std::string s = (d.negative ? "-" : "") + d.digits.substr(0, 1);
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    const int e = std::abs(d.exponent);
    return s + (d.exponent < 0 ? "e-" : "e+") + (e < 10 ? "0" : "") + std::to_string(e);
}

TEST(FloatText, MatchesTheStandardConversions) {
    for (float v : sampleValues<float, std::uint32_t>(20000)) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        ASSERT_EQ(shortestText(v), std::string(buf, r.ptr));
        ASSERT_EQ(asScientific(shortest(v)), standardScientific(v, std::nullopt));
        ASSERT_EQ(asScientific(rounded(v, 7)), standardScientific(v, 6));
        float back = 0;
        ASSERT_TRUE(parse(std::string(buf, r.ptr), back));
        ASSERT_EQ(back, v);
    }
    for (double v : sampleValues<double, std::uint64_t>(20000)) {
        ASSERT_EQ(asScientific(shortest(v)), standardScientific(v, std::nullopt)) << v;
        ASSERT_EQ(asScientific(rounded(v, 15)), standardScientific(v, 14)) << v;
        char buf[400];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
        ASSERT_EQ(fixed(v, 2), std::string(buf, r.ptr));
        const std::string text = standardScientific(v, 16);
        double mine = 0, theirs = 0;
        ASSERT_TRUE(parse(text, mine));
        std::from_chars(text.data(), text.data() + text.size(), theirs);
        ASSERT_EQ(mine, theirs) << text;
    }
}
#endif

} // namespace
