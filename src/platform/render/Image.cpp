/*
 * Stores pixels as one row-by-row array of four bytes each and offers bounded access, an in-place
 * flip and a halving step for mipmaps. The rgba array must stay width * height * 4 bytes long,
 * because the index arithmetic relies on it. Halving works on a raw pointer, and the member
 * version simply passes its own buffer on.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cstring>

namespace rl {

Image::Image(int w, int h, glm::u8vec4 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    // The factors are widened before multiplying so that a large image does not overflow int.
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (fill == glm::u8vec4(0)) return; // resize cleared it already
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

glm::u8vec4 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::setPixel(int x, int y, glm::u8vec4 value) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    rgba[i] = value.r;
    rgba[i + 1] = value.g;
    rgba[i + 2] = value.b;
    rgba[i + 3] = value.a;
}

void Image::flipVertically() {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(rowBytes);
    // Rows are swapped from both ends inward; with height 5 the pairs are 0-4 and 1-3, and the
    // middle row stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = rgba.data() + top * rowBytes;
        std::uint8_t* b = rgba.data() + bottom * rowBytes;
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
}

Image Image::halfSize() const { return halfSizeOf(rgba.data(), width, height); }

Image Image::halfSizeOf(const std::uint8_t* rgba, int width, int height) {
    Image half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            float rgb[3] = {0, 0, 0};
            float alpha = 0.0f;
            int count = 0;
            // Odd sizes fold their last row or column into the final texel.
            for (int sy = y * 2; sy < std::min(y * 2 + 2, height); ++sy) {
                for (int sx = x * 2; sx < std::min(x * 2 + 2, width); ++sx) {
                    const std::uint8_t* p = rgba + (static_cast<std::size_t>(sy) * width + sx) * 4;
                    // One opaque red texel among three clear ones sums to 65025 for red and 255
                    // for alpha. Dividing gives red 255, undimmed, and alpha 64.
                    for (int c = 0; c < 3; ++c) rgb[c] += p[c] * static_cast<float>(p[3]);
                    alpha += p[3];
                    ++count;
                }
            }
            std::uint8_t* out = half.rgba.data() + (static_cast<std::size_t>(y) * half.width + x) * 4;
            out[3] = static_cast<std::uint8_t>(alpha / count + 0.5f);
            // With no alpha at all the division would be 0 / 0, so the colour becomes black.
            for (int c = 0; c < 3; ++c) out[c] = alpha > 0.0f ? static_cast<std::uint8_t>(rgb[c] / alpha + 0.5f) : 0;
        }
    }
    return half;
}

} // namespace rl
