#pragma once
// Banner pictures of the studio's other games, 512x128 (4:1), named as the
// promoted-games catalog names them.
#include <string_view>

#include "platform/render/Image.h"

namespace ridgeline {

inline constexpr std::string_view kSummitRallySprite = "promo/summit-rally";
inline constexpr std::string_view kHarborTacticsSprite = "promo/harbor-tactics";
inline constexpr std::string_view kOutpostZSprite = "promo/outpost-z";

// Snowy peaks, a mountain road and a rally car.
rl::Image summitRallyPicture();
// A warship and dock cranes at sunset.
rl::Image harborTacticsPicture();
// A watchtower, a fence and shambling figures under a green moon.
rl::Image outpostZPicture();

} // namespace ridgeline
