#include "platform/console/ValueMatch.h"

#include <cmath>

#include "platform/engine/FloatText.h"

namespace rl {

bool parseNumber(std::string_view text, double& out) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // The reader also takes "inf" and "nan"; a number here starts like one.
    const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
    if (!((first >= '0' && first <= '9') || first == '.')) return false;
    return floattext::parse(text, out) && std::isfinite(out);
}

bool valuesMatch(std::string_view got, std::string_view want) {
    double a = 0, b = 0;
    if (parseNumber(got, a) && parseNumber(want, b)) return std::fabs(a - b) <= kNumberTolerance;
    return got == want;
}

} // namespace rl
