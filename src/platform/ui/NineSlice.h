#pragma once
// A bordered sprite stretched over a rectangle: the corners keep their size,
// the edges stretch along one axis and the middle along both.
#include <array>

#include "platform/render/RenderTypes.h"
#include "platform/ui/SpriteLibrary.h"

namespace rl::ui {

struct SlicePart {
    Rect rect; // on screen
    Rect uv;   // in the sprite's texture
};

// The nine parts, row by row from the top left. Borders are drawn at
// `borderScale` screen pixels per sprite pixel; when the rectangle is too
// small for them they shrink together, keeping round corners round. Parts
// of a border that shrank to nothing come out empty.
std::array<SlicePart, 9> nineSlice(const Rect& rect, const Sprite& sprite, float borderScale);

} // namespace rl::ui
