/*
 * Converts formats to console words and back through one table indexed by the enum's value, so its
 * order must match AdFormat's declaration.
 */
#include "platform/adsdk/AdFormat.h"

namespace rl {

namespace {

constexpr std::string_view kWords[kAdFormatCount] = {"banner", "mrec", "interstitial", "rewarded", "appopen"};

} // namespace

std::string_view formatWord(AdFormat format) { return kWords[static_cast<int>(format)]; }

std::optional<AdFormat> formatFromWord(std::string_view word) {
    for (int i = 0; i < kAdFormatCount; ++i) {
        if (kWords[i] == word) return static_cast<AdFormat>(i);
    }
    return std::nullopt;
}

} // namespace rl
