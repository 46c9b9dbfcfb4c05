#pragma once
// The start-up scene's generated pictures: the loading panel's backdrop and,
// through BannerAdArt.h, the banner pictures of the promoted games.
#include <string_view>

#include "platform/render/Image.h"

namespace ridgeline {

inline constexpr std::string_view kLoadingBackdropSprite = "loading/backdrop";
inline constexpr std::string_view kLoadingShadeSprite = "loading/shade";

// Ridge lines at dusk under a fading sky, pines on the nearest one: 960x540.
rl::Image loadingBackdropPicture();
// White, clear at the top and nearly opaque at the bottom: tinted, it darkens
// the lower part of a panel without a hard edge. 8x256.
rl::Image loadingShadePicture();

// Adds the backdrop, the shade and the promoted games' pictures to the UI's sprite
// catalog, leaving alone any sprite of the same name already there.
void addLoadingSprites();

} // namespace ridgeline
