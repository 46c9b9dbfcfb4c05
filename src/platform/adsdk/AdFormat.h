#pragma once
// What both networks and the presenter agree on: which network an ad came
// from and which of the five formats it is.
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/TypeOf.h"

namespace rl {

// The member name of a reflected enumeration's value ("NoFill"), as the
// console prints it: error names in log lines come from here.
template <class E>
std::string adEnumName(E value) {
    return static_cast<const EnumType&>(valueTypeOf<E>()).nameOf(static_cast<int>(value));
}

enum class AdNetwork { First, Second };
RL_ENUM(AdNetwork, {{"First", AdNetwork::First}, {"Second", AdNetwork::Second}})

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
RL_ENUM(AdFormat, {{"Banner", AdFormat::Banner},
                   {"MediumRectangle", AdFormat::MediumRectangle},
                   {"Interstitial", AdFormat::Interstitial},
                   {"Rewarded", AdFormat::Rewarded},
                   {"AppOpen", AdFormat::AppOpen}})

inline constexpr int kAdFormatCount = 5;

inline bool isFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::MediumRectangle; }

// The console's words: banner, mrec, interstitial, rewarded, appopen.
std::string_view formatWord(AdFormat format);
std::optional<AdFormat> formatFromWord(std::string_view word);

} // namespace rl
