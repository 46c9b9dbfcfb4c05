#pragma once
// How `expect` and `run-until` compare a query's output with the wanted value.
#include <string_view>

namespace rl {

inline constexpr double kNumberTolerance = 1e-4;

// A finite decimal number ("3", "-0.25", "+1e-5"); false for anything else,
// "nan" and "inf" included.
bool parseNumber(std::string_view text, double& out);

// Two numbers match within kNumberTolerance; everything else (vectors,
// colours, names) must be the same text.
bool valuesMatch(std::string_view got, std::string_view want);

} // namespace rl
