#include "platform/engine/NumberFormat.h"

#include "platform/engine/FloatText.h"

#include <cmath>
#include <limits>
#include <optional>

namespace rl::fmt {
namespace {

using Scientific = floattext::Digits;

// Scientific digits correctly rounded to `significant` digits.
Scientific scientificDigits(double v, int significant) { return floattext::rounded(v, significant); }

// The shortest digits that read back to v.
template <typename Real>
Scientific shortestDigits(Real v) {
    return floattext::shortest(v);
}

std::optional<std::string> nonFinite(double v) {
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

void stripTrailingZeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Adds one to a decimal integer held as text ("" counts as 0).
void incrementDecimal(std::string& number) {
    for (auto it = number.rbegin(); it != number.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    number.insert(number.begin(), '1');
}

// Lays out digits d1.d2...dn x 10^exponent without an exponent.
std::string plainNotation(const std::string& digits, int exponent) {
    std::string out;
    if (exponent < 0) {
        out = "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    const auto intCount = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intCount) {
        out = digits;
        out.append(intCount - digits.size(), '0');
    } else {
        out = digits.substr(0, intCount);
        out += '.';
        out += digits.substr(intCount);
    }
    return out;
}

std::string exponentDigits(int exponent, std::size_t minDigits) {
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < minDigits) e.insert(0, minDigits - e.size(), '0');
    return e;
}

std::string mantissa(const std::string& digits) {
    std::string m(1, digits[0]);
    if (digits.size() > 1) {
        m += '.';
        m += digits.substr(1);
    }
    return m;
}

template <typename Real>
std::string shortest(Real v) {
    if (auto named = nonFinite(v)) return *named;
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    Scientific s = shortestDigits(v);
    stripTrailingZeros(s.digits);
    std::string out = s.negative ? "-" : "";
    if (s.exponent >= -7 && s.exponent < 21) {
        out += plainNotation(s.digits, s.exponent);
    } else {
        out += mantissa(s.digits);
        out += s.exponent < 0 ? "e-" : "e+";
        out += exponentDigits(s.exponent, 2);
    }
    return out;
}

// True when v lies exactly halfway between two multiples of 0.01. Such a value
// is (2k+1)/200, and it is representable in binary only as an odd multiple of 1/8.
bool isExactHalfCent(double v) {
    if (!(std::fabs(v) < 0x1p50)) return false; // larger doubles are integers
    const double eighths = v * 8.0;            // exact: a power-of-two scale
    return eighths == std::floor(eighths) && std::fmod(eighths, 2.0) != 0.0;
}

} // namespace

std::string custom00(double v) {
    if (auto named = nonFinite(v)) return *named;
    // .NET reads a double for custom formats to 15 significant digits, then rounds
    // those digits half away from zero at the last place the format shows.
    constexpr int kDigits = 15;
    const Scientific s = scientificDigits(v, kDigits);
    std::string integer;
    bool roundUp = false;
    if (s.exponent < 0) {
        roundUp = s.exponent == -1 && s.digits[0] >= '5';
    } else {
        const auto intCount = static_cast<std::size_t>(s.exponent) + 1;
        if (intCount < s.digits.size()) {
            integer = s.digits.substr(0, intCount);
            roundUp = s.digits[intCount] >= '5';
        } else {
            integer = s.digits;
            integer.append(intCount - s.digits.size(), '0');
        }
    }
    if (roundUp) incrementDecimal(integer);
    const auto firstNonZero = integer.find_first_not_of('0');
    integer.erase(0, firstNonZero == std::string::npos ? integer.size() : firstNonZero);
    const bool isZero = integer.empty();
    if (integer.size() < 2) integer.insert(0, 2 - integer.size(), '0');
    return (s.negative && !isZero) ? "-" + integer : integer;
}

std::string fixed2(double v) {
    if (auto named = nonFinite(v)) return *named;
    if (isExactHalfCent(v)) {
        // v = j/8 with j odd, so v*100 = 25j/2 and away from zero gives (25j+1)/2.
        const auto j = static_cast<long long>(std::fabs(v) * 8.0);
        const long long cents = (25 * j + 1) / 2;
        std::string out = v < 0 ? "-" : "";
        out += std::to_string(cents / 100);
        out += '.';
        out += static_cast<char>('0' + (cents % 100) / 10);
        out += static_cast<char>('0' + cents % 10);
        return out;
    }
    // Rounded from the exact binary value; with the ties handled above, the
    // library's tie rule never comes into play.
    return floattext::fixed(v, 2);
}

std::string general(float v) {
    if (auto named = nonFinite(v)) return *named;
    if (v == 0.0f) return std::signbit(v) ? "-0" : "0";
    constexpr int kPrecision = 7;
    Scientific s = scientificDigits(v, kPrecision);
    stripTrailingZeros(s.digits);
    std::string out = s.negative ? "-" : "";
    if (s.exponent > -5 && s.exponent < kPrecision) {
        out += plainNotation(s.digits, s.exponent);
    } else {
        out += mantissa(s.digits);
        out += s.exponent < 0 ? "E-" : "E+";
        out += exponentDigits(s.exponent, 2);
    }
    return out;
}

std::string d2(long long v) {
    // Negate in unsigned arithmetic so the most negative value has a magnitude too.
    const unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

std::int64_t roundHalfToEven(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kTwoTo63 = 0x1p63;
    if (v >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (v < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    // Work on the magnitude: a - floor(a) is exact for a >= 0, and the rule is
    // symmetric, so no rounding-mode dependent library call is needed.
    const double a = std::fabs(v);
    const double down = std::floor(a);
    const double rest = a - down;
    double r = down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) r = down + 1.0;
    if (v < 0) {
        // -2^63 itself is the only magnitude that does not fit as a positive value.
        if (r >= kTwoTo63) return std::numeric_limits<std::int64_t>::min();
        return -static_cast<std::int64_t>(r);
    }
    return static_cast<std::int64_t>(r);
}

int roundToInt(float v) {
    const std::int64_t r = roundHalfToEven(static_cast<double>(v));
    if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::string shortestFloat(float v) { return shortest(v); }

std::string shortestDouble(double v) { return shortest(v); }

} // namespace rl::fmt
