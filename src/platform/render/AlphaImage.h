#pragma once
// A one-channel image, a byte a pixel, rows top to bottom: what a glyph
// atlas needs (its distance field), a quarter of an RGBA image's memory and upload.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rl {

struct AlphaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    AlphaImage() = default;
    AlphaImage(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w) * h, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t& at(int x, int y) { return alpha[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace rl
