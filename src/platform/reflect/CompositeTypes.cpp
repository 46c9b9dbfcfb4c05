/*
 * Translates between enum values and member names by searching the member list from the front.
 */
#include "platform/reflect/CompositeTypes.h"

#include <cstdint>

namespace rl {

std::string EnumType::nameOf(int value) const {
    for (const auto& [name, v] : members_) {
        // When two names share a value, the one listed first is printed.
        if (v == value) return name;
    }
    return std::to_string(value);
}

bool EnumType::valueOf(std::string_view text, int& out) const {
    for (const auto& [name, v] : members_) {
        if (name == text) {
            out = v;
            return true;
        }
    }
    long long n;
    // The range is checked before narrowing, so 4294967296 fails instead of becoming 0.
    if (parseIntText(text, n) && n >= INT32_MIN && n <= INT32_MAX) {
        out = static_cast<int>(n);
        return true;
    }
    return false;
}

bool EnumType::hasValue(long long value) const {
    for (const auto& [name, v] : members_) {
        if (v == value) return true;
    }
    return false;
}

} // namespace rl
