#pragma once
// Stored keys of the shot's own settings, beside the table of the game's
// older keys (progress/StaticKey.h), which they do not join.
#include <string_view>

namespace ridgeline::ShotKeys {

// 1 (the default): the last kill of a mission plays the bullet camera; 0: it does not.
inline constexpr std::string_view BulletCameraOnOff = "BulletCameraOnOff";

} // namespace ridgeline::ShotKeys
