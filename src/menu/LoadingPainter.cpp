/*
 * Collects a picture in a buffer of float RGB pixels that starts black, and converts it to 8 bits
 * at the end. Gradients, ridge fills, shapes and frames all go through blend, which clips to the
 * picture and mixes by alpha; glow adds light to the buffer directly. Later calls paint over
 * earlier ones, so callers work from back to front and finish with take.
 */
#include "menu/LoadingPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace ridgeline {

// Sizes under 1 are raised to 1, so the divisions by the width never meet zero. The buffer's size
// is read from width_ and height_, which must therefore stay declared before pixels_.
LoadingPainter::LoadingPainter(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), glm::vec3(0.0f)) {}

void LoadingPainter::blend(int x, int y, glm::vec3 color, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0.0f) return;
    glm::vec3& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    p = glm::mix(p, color, std::min(alpha, 1.0f));
}

void LoadingPainter::gradient(glm::vec3 top, glm::vec3 bottom, float from, float to) {
    const int first = std::clamp(static_cast<int>(std::floor(from * height_)), 0, height_);
    const int last = std::clamp(static_cast<int>(std::ceil(to * height_)), 0, height_);
    // The last row gets exactly the bottom colour: fractions 0.42 to 0.70 of 540 rows give rows
    // 226 to 377 and a divisor of 151. A single row takes the top colour.
    const float rows = static_cast<float>(std::max(last - first - 1, 1));
    for (int y = first; y < last; ++y) {
        const glm::vec3 c = glm::mix(top, bottom, static_cast<float>(y - first) / rows);
        for (int x = 0; x < width_; ++x) blend(x, y, c, 1.0f);
    }
}

void LoadingPainter::fillBelow(const std::function<float(float)>& edge, const std::function<glm::vec3(float)>& shade,
                               float alpha) {
    for (int x = 0; x < width_; ++x) {
        const float top = edge(static_cast<float>(x) + 0.5f);
        const int first = std::max(static_cast<int>(std::floor(top)), 0);
        for (int y = first; y < height_; ++y) {
            // The edge pixel is covered by the part of it below the line.
            const float coverage = std::clamp(static_cast<float>(y) + 1.0f - top, 0.0f, 1.0f);
            // With the line at 10.3, row 10 is covered by 0.7 and row 11 fully. The depth passed
            // for row 10 is -0.3, so shade must accept values down to -1.
            blend(x, y, shade(static_cast<float>(y) - top), alpha * coverage);
        }
    }
}

void LoadingPainter::fillBelow(const std::function<float(float)>& edge, glm::vec3 color, float alpha) {
    fillBelow(edge, [color](float) { return color; }, alpha);
}

void LoadingPainter::fill(const rl::Shape& shape, glm::vec3 color, glm::vec2 boundsMin, glm::vec2 boundsMax,
                          float alpha, float softness) {
    const float unitsPerPixel = 1.0f / static_cast<float>(width_);
    // The bounds are widened by 2 pixels for the soft edge. A softness well above 1 needs more
    // room, which the caller has to include in the bounds.
    const int x0 = std::max(static_cast<int>(boundsMin.x / unitsPerPixel) - 2, 0);
    const int y0 = std::max(static_cast<int>(boundsMin.y / unitsPerPixel) - 2, 0);
    const int x1 = std::min(static_cast<int>(boundsMax.x / unitsPerPixel) + 2, width_);
    const int y1 = std::min(static_cast<int>(boundsMax.y / unitsPerPixel) + 2, height_);
    softness = std::max(softness, 1e-3f);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 unit = glm::vec2(x + 0.5f, y + 0.5f) * unitsPerPixel;
            // The signed distance, negative inside, is turned into pixels: coverage is one half on
            // the outline and, at softness 1, full half a pixel inside it.
            const float coverage = std::clamp(0.5f - shape(unit) / unitsPerPixel / softness, 0.0f, 1.0f);
            blend(x, y, color, alpha * coverage);
        }
    }
}

void LoadingPainter::glow(glm::vec2 centre, float radius, glm::vec3 color, float strength) {
    const float unitsPerPixel = 1.0f / static_cast<float>(width_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 unit = glm::vec2(x + 0.5f, y + 0.5f) * unitsPerPixel;
            const float t = 1.0f - glm::distance(unit, centre) / radius;
            if (t <= 0.0f) continue;
            glm::vec3& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            // The squared falloff leaves a quarter of the strength at half the radius. Sums are
            // capped at 1, so overlapping light saturates.
            p = glm::min(p + color * (strength * t * t), glm::vec3(1.0f));
        }
    }
}

void LoadingPainter::frame(glm::vec3 color, int thickness, float alpha) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // This is the distance to the nearest side, 0 on the outermost pixels, so a thickness
            // of 2 covers distances 0 and 1.
            const int edge = std::min(std::min(x, width_ - 1 - x), std::min(y, height_ - 1 - y));
            if (edge < thickness) blend(x, y, color, alpha);
        }
    }
}

rl::Image LoadingPainter::take() const {
    rl::Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec3 c = glm::clamp(pixels_[static_cast<std::size_t>(y) * width_ + x], 0.0f, 1.0f);
            image.setPixel(x, y, glm::u8vec4(glm::vec4(c, 1.0f) * 255.0f + 0.5f));
        }
    }
    return image;
}

float hashUnit(std::uint32_t index, std::uint32_t salt) {
    // A 32-bit integer mix (xorshift-multiply), enough for scattering stars and trees.
    std::uint32_t h = index * 0x9E3779B9u ^ (salt + 0x7F4A7C15u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // The upper 24 bits fit a float exactly, so the largest result is 16777215/16777216 and never
    // rounds up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

} // namespace ridgeline
