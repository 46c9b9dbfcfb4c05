#pragma once
// How the menu shows the lifetime statistics on its labels.
#include <string>

namespace ridgeline {

// Shot accuracy (a percentage) as the integer truncated toward zero: 87.9 -> "87".
std::string accuracyText(float accuracy);
// S seconds as "HH:MM:SS" of the time of day: hours (S div 3600) mod 24,
// minutes (S div 60) mod 60, seconds S mod 60, at least two digits each
// (whole days are dropped; a negative count shows its signed parts).
std::string playTimeText(int seconds);

} // namespace ridgeline
