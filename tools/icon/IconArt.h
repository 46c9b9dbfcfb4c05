#pragma once
// The game's application icon, drawn by code like every other picture: a dusk
// sky over a mountain ridge, seen through a scope's reticle.
#include "platform/render/Image.h"

namespace rl::icon {

// A square icon of `size` pixels (16..1024), antialiased.
Image drawIcon(int size);

} // namespace rl::icon
