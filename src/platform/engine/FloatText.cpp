#include "platform/engine/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace rl::floattext {
namespace {

// printf's "%.*e" output "[-]d[.ddd]e[+-]XX" split into its parts.
Digits splitScientific(const char* text) {
    Digits d;
    if (*text == '-') {
        d.negative = true;
        ++text;
    }
    for (; *text && *text != 'e'; ++text) {
        if (*text != '.') d.digits.push_back(*text);
    }
    if (*text == 'e') d.exponent = std::atoi(text + 1);
    return d;
}

// The digits as an integer mantissa m with value m x 10^scale (at most 17
// digits, so it fits).
struct Mantissa {
    std::uint64_t m = 0;
    int digitCount = 0;
    int scale = 0;
};

Mantissa toMantissa(const Digits& d) {
    Mantissa r;
    for (char c : d.digits) r.m = r.m * 10 + static_cast<std::uint64_t>(c - '0');
    r.digitCount = static_cast<int>(d.digits.size());
    r.scale = d.exponent - r.digitCount + 1;
    return r;
}

std::uint64_t powerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

Digits fromMantissa(bool negative, Mantissa r) {
    Digits d;
    d.negative = negative;
    d.digits = std::to_string(r.m);
    d.exponent = r.scale + static_cast<int>(d.digits.size()) - 1;
    return d;
}

// The neighbours of r on the grid of numbers with r.digitCount digits.
Mantissa stepUp(Mantissa r) {
    if (++r.m == powerOfTen(r.digitCount)) {
        r.m /= 10;
        ++r.scale;
    }
    return r;
}

Mantissa stepDown(Mantissa r) {
    if (r.m == powerOfTen(r.digitCount - 1)) {
        r.m = powerOfTen(r.digitCount) - 1;
        --r.scale;
    } else {
        --r.m;
    }
    return r;
}

template <typename Real>
Real readBack(const Mantissa& r) {
    char text[48];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(r.m), r.scale);
    if constexpr (sizeof(Real) == sizeof(float)) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// The n-digit number that reads back to `magnitude`, if there is one: the
// nearest n-digit number, or failing that its neighbour on v's other side (the
// interval that reads back to v is not centred on v at powers of two).
template <typename Real>
bool readsBackWith(Real magnitude, int n, Mantissa& found) {
    const Mantissa nearest = toMantissa(rounded(static_cast<double>(magnitude), n));
    if (readBack<Real>(nearest) == magnitude) {
        found = nearest;
        return true;
    }
    const bool nearestAbove = readBack<double>(nearest) > static_cast<double>(magnitude);
    const Mantissa other = nearestAbove ? stepDown(nearest) : stepUp(nearest);
    if (readBack<Real>(other) != magnitude) return false;
    found = other;
    return true;
}

template <typename Real>
Digits shortestOf(Real v) {
    const bool negative = std::signbit(v);
    const Real magnitude = std::fabs(v);
    if (magnitude == 0) return Digits{negative, "0", 0};
    // Once some n-digit number reads back, one with n+1 digits does too: the
    // fewest digits can be searched for by halving.
    int low = 1;
    int high = std::numeric_limits<Real>::max_digits10; // always reads back
    Mantissa best = toMantissa(rounded(static_cast<double>(magnitude), high));
    while (low < high) {
        const int mid = (low + high) / 2;
        Mantissa found;
        if (readsBackWith(magnitude, mid, found)) {
            high = mid;
            best = found;
        } else {
            low = mid + 1;
        }
    }
    return fromMantissa(negative, best);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool equalsNoCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// "nan" or "nan(" letters, digits and '_' ")".
bool isNanText(std::string_view t) {
    if (t.size() < 3 || !equalsNoCase(t.substr(0, 3), "nan")) return false;
    t.remove_prefix(3);
    if (t.empty()) return true;
    if (t.front() != '(' || t.back() != ')') return false;
    for (char c : t.substr(1, t.size() - 2)) {
        const bool ok = isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Digits with at most one '.', at least one digit, then an optional exponent.
// Sets `nonzero` when a mantissa digit is not 0.
bool isDecimalText(std::string_view t, bool& nonzero) {
    std::size_t i = 0;
    int digits = 0;
    bool point = false;
    nonzero = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            ++digits;
            nonzero = nonzero || t[i] != '0';
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i == t.size()) return true;
    if (t[i] != 'e' && t[i] != 'E') return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i])) return false;
    }
    return true;
}

template <typename Real>
bool parseAs(std::string_view text, Real& out) {
    std::string_view body = text;
    if (!body.empty() && body.front() == '-') body.remove_prefix(1);
    const bool named = equalsNoCase(body, "inf") || equalsNoCase(body, "infinity") || isNanText(body);
    bool nonzero = false;
    if (!named && !isDecimalText(body, nonzero)) return false;
    const std::string copy(text);
    errno = 0;
    Real value;
    if constexpr (sizeof(Real) == sizeof(float)) {
        value = std::strtof(copy.c_str(), nullptr);
    } else {
        value = std::strtod(copy.c_str(), nullptr);
    }
    if (!named && (std::isinf(value) || (value == 0 && nonzero))) return false;
    out = value;
    return true;
}

} // namespace

Digits rounded(double v, int significant) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", significant - 1, v);
    return splitScientific(text);
}

Digits shortest(double v) { return shortestOf(v); }

Digits shortest(float v) { return shortestOf(v); }

std::string shortestText(float v) {
    Digits d = shortest(v);
    std::string sign = d.negative ? "-" : "";
    // Exponent notation: mantissa, 'e', sign, at least two exponent digits.
    std::string exp = sign + d.digits.substr(0, 1);
    if (d.digits.size() > 1) exp += "." + d.digits.substr(1);
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    exp += d.exponent < 0 ? "e-" : "e+";
    if (e < 10) exp += '0';
    exp += std::to_string(e);
    // Plain notation of the same digits.
    std::string plain = sign;
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        plain += "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    } else if (d.exponent + 1 >= count) {
        // An integer shows all its own digits (the exact value is the closest
        // text of that length), not the shortest digits padded with zeros.
        plain = fixed(static_cast<double>(v), 0);
    } else {
        plain += d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
                 d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
    }
    return plain.size() <= exp.size() ? plain : exp;
}

std::string fixed(double v, int decimals) {
    // The largest double has 309 integer digits.
    char text[400];
    const int n = std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return std::string(text, static_cast<std::size_t>(n < 0 ? 0 : n));
}

bool parse(std::string_view text, double& out) { return parseAs(text, out); }

bool parse(std::string_view text, float& out) { return parseAs(text, out); }

} // namespace rl::floattext
