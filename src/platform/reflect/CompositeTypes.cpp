#include "platform/reflect/CompositeTypes.h"

namespace rl {

std::string EnumType::nameOf(int value) const {
    for (const auto& [name, v] : members_) {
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
    if (parseIntText(text, n)) {
        out = static_cast<int>(n);
        return true;
    }
    return false;
}

} // namespace rl
