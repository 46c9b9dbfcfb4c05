#pragma once
// The number formats the game shows on screen. The game's texts were written
// against .NET's number formatting, so each function names the .NET format it
// reproduces and says exactly how it rounds. The culture is always the
// invariant one: '.' as decimal point, no group separators. Non-finite values
// print as "NaN", "Infinity" and "-Infinity" in every text format here.
//
// All functions are pure, locale-independent (FloatText.h underneath) and
// give the same text on every platform.
#include <cstdint>
#include <string>

namespace rl::fmt {

// Custom format "00": the nearest integer, ties away from zero, at least two
// digits, minus sign kept: -3.4 -> "-03", 3.5 -> "04", 123.4 -> "123".
// Like .NET, the value is first taken to 15 significant digits and then rounded
// at the units digit, so 0.49999999999999994 prints "01" and 1e20 prints
// "100000000000000000000".
// A value that rounds to zero prints "00" without a sign (-0.4 -> "00", and
// -0.0 -> "00"): .NET's custom formats drop the minus sign when no nonzero digit
// is left to show.
std::string custom00(double v);

// Standard format "F2": exactly two decimals, rounded from the exact binary value
// of v (what .NET Core 3.0 and later do): 1.005, stored as 1.00499999999999989...,
// prints "1.00"; a float passed in prints from its exact value, so 2.345f
// (2.34500002861...) prints "2.35". The only exact halfway cases are odd
// multiples of 1/8 (0.125, 0.375, ...); they round away from zero: "0.13".
// A negative value keeps its sign even when it rounds to zero (-0.001 -> "-0.00",
// -0.0 -> "-0.00"), as .NET Core prints it.
std::string fixed2(double v);

// General format of a float with at most 7 significant digits (float precision,
// .NET's "G7"): correctly rounded from the float's exact value (an exact tie at
// the 7th digit goes to the even digit), trailing zeros dropped.
// Plain notation while the decimal exponent e of the rounded value is in
// -5 < e < 7; otherwise .NET's exponent form: mantissa, 'E', sign and at least
// two exponent digits: 1E+07, 1.234568E+08, 1E-05, 3.402823E+38.
// Negative zero prints "-0", as .NET Core prints it.
std::string general(float v);

// Standard format "D2": at least two digits, minus sign before them: -5 -> "-05".
std::string d2(long long v);

// Banker's rounding to an integer: halfway cases go to the even neighbour
// (0.5 -> 0, 1.5 -> 2, -2.5 -> -2). Independent of the FPU rounding mode.
// NaN gives 0; values beyond the integer range saturate.
std::int64_t roundHalfToEven(double v);

// The rounding the game's math uses where it turns a float into an int:
// banker's rounding, NaN gives 0, out-of-range values saturate.
int roundToInt(float v);

// The shortest text that reads back (strtof / strtod) to exactly the same value,
// for the console. Integral values have no ".0" (200 -> "200"); plain notation
// while the decimal exponent is in -7 <= e < 21, otherwise "1e+21", "1.5e-08".
// Negative zero prints "-0".
std::string shortestFloat(float v);
std::string shortestDouble(double v);

} // namespace rl::fmt
