/*
 * Produces repeatable noise that tiles over the unit square. tileFbm sums octaves of tileNoise,
 * which blends four lattice corner values, each drawn from hashCell after the corner's coordinates
 * have wrapped. No state is kept, so equal arguments give equal results.
 */
#include "platform/render/TileNoise.h"

#include <cmath>

namespace rl {

std::uint32_t hashCell(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    // The cast makes the product unsigned, where overflow wraps by definition; signed overflow
    // would be undefined.
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float tileNoise(glm::vec2 uv, glm::ivec2 cells, std::uint32_t seed) {
    const float fx = uv.x * cells.x;
    const float fy = uv.y * cells.y;
    const auto x0 = static_cast<std::int32_t>(std::floor(fx));
    const auto y0 = static_cast<std::int32_t>(std::floor(fy));
    const float tx = fx - x0;
    const float ty = fy - y0;
    // Lattice coordinates wrap, so the pattern repeats exactly at the edges.
    auto value = [&](std::int32_t x, std::int32_t y) {
        // The second remainder brings negatives into range: with 4 cells, -1 becomes 3 and 4
        // becomes 0. Both cell counts must be positive.
        const std::int32_t wx = ((x % cells.x) + cells.x) % cells.x;
        const std::int32_t wy = ((y % cells.y) + cells.y) % cells.y;
        return static_cast<float>(hashCell(wx, wy, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    };
    // Eases the blend so its slope is zero at the lattice lines, which hides creases there; 0.25
    // becomes 0.15625.
    const float sx = tx * tx * (3.0f - 2.0f * tx);
    const float sy = ty * ty * (3.0f - 2.0f * ty);
    const float top = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * sx;
    const float bottom = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

float tileFbm(glm::vec2 uv, glm::ivec2 cells, int octaves, std::uint32_t seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += tileNoise(uv, cells, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
        // Whole cell counts keep each octave tiling: 4, 8, 16 for three octaves, whose weights
        // total 0.875 and are divided out below.
        cells *= 2;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

} // namespace rl
