#pragma once
// Small value types shared by every part of the render server.
#include <compare>
#include <cstdint>

namespace rl {

// Handles into a renderer's resource tables; value 0 always means "none".
struct MeshId {
    std::uint32_t value = 0;
    bool valid() const { return value != 0; }
    auto operator<=>(const MeshId&) const = default;
};

struct TextureId {
    std::uint32_t value = 0;
    bool valid() const { return value != 0; }
    auto operator<=>(const TextureId&) const = default;
};

// An axis-aligned rectangle; in UI calls it is in viewport pixels, y down.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

} // namespace rl
