#pragma once
// Floating-point numbers to decimal text and back, without floating-point
// std::to_chars / std::from_chars (which not every standard library has, the
// browser toolchain's among them). The results are those the standard
// functions give: the formats built on them are fixed to the byte.
//
// Underneath are the C library's exact conversions in the "C" locale: printf's
// %e and %f round the exact binary value correctly (exact ties to even), and
// strtod / strtof read back correctly rounded.
#include <cstdint>
#include <string>
#include <string_view>

namespace rl::floattext {

// A finite value as decimal digits d1 d2 ... dn meaning d1.d2...dn x 10^exponent.
struct Digits {
    bool negative = false;
    std::string digits; // no leading zero, except "0" for zero
    int exponent = 0;
};

// v correctly rounded to `significant` (1..40) digits; trailing zeros kept.
Digits rounded(double v, int significant);
// The fewest digits that read back to exactly v (closest to v among those),
// as to_chars' shortest form chooses them.
Digits shortest(double v);
Digits shortest(float v);

// to_chars(v) with no format: the shortest digits in plain or exponent
// notation ("1e+20", "1e-05"), whichever is shorter, plain on a tie; an
// integer in plain notation shows its exact digits ("317696638976").
// Finite values only.
std::string shortestText(float v);

// printf's "%.Nf": exactly `decimals` digits after the point, rounded from the
// exact binary value (ties to even). Finite values only.
std::string fixed(double v, int decimals);

// Reads all of `text` as from_chars does for a number: an optional '-', digits
// with an optional '.' and an optional exponent ("1.5", ".5", "1.", "-2e-3"),
// or "inf", "infinity", "nan", "nan(chars)" in any case. No '+', no spaces,
// no hex. False when anything is left over, or when the value does not fit
// (overflow to infinity, or a nonzero number that would read as zero): `out`
// is then unchanged.
bool parse(std::string_view text, double& out);
bool parse(std::string_view text, float& out);

} // namespace rl::floattext
