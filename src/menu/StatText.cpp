#include "menu/StatText.h"

#include <cmath>

#include "platform/engine/NumberFormat.h"

namespace ridgeline {

std::string accuracyText(float accuracy) {
    if (!std::isfinite(accuracy)) return "0";
    // Truncation of a float beyond the int range saturates, like the game's other conversions.
    const double t = std::trunc(static_cast<double>(accuracy));
    if (t >= 2147483647.0) return "2147483647";
    if (t <= -2147483648.0) return "-2147483648";
    return std::to_string(static_cast<int>(t));
}

std::string playTimeText(int seconds) {
    const long long s = seconds;
    const long long hours = (s / 3600) % 24;
    const long long minutes = (s / 60) % 60;
    return rl::fmt::d2(hours) + ":" + rl::fmt::d2(minutes) + ":" + rl::fmt::d2(s % 60);
}

} // namespace ridgeline
