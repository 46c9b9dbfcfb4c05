// Tiling surface textures. Each is a few layers of periodic noise over a palette.
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "platform/render/TextureGenerator.h"
#include "platform/render/TileNoise.h"

namespace rl {
namespace {

// Calls colorAt at each pixel's centre: a size of 4 samples 0.125, 0.375, 0.625 and 0.875. Results
// are clamped here, so a painter may overshoot 0 to 1, and alpha is always 255.
template <typename ColorAt>
Image paintSurface(int size, ColorAt&& colorAt) {
    size = std::max(size, 1);
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 uv{(x + 0.5f) / size, (y + 0.5f) / size};
            const glm::vec3 c = glm::clamp(colorAt(uv), 0.0f, 1.0f);
            image.setPixel(x, y, glm::u8vec4(glm::vec4(c, 1.0f) * 255.0f + 0.5f));
        }
    }
    return image;
}

float band(float value, float edge, float width = 0.04f) {
    return glm::smoothstep(edge - width, edge + width, value);
}

} // namespace

Image TextureGenerator::ground(int size, std::uint32_t seed) {
    return paintSurface(size, [&](glm::vec2 uv) {
        // The layers offset the seed by different amounts, so that grain and pebbles do not follow
        // the patches.
        const float patches = tileFbm(uv, {4, 4}, 5, seed);
        const float grain = tileNoise(uv, {48, 48}, seed + 7);
        // Only noise peaks above 0.80 show as pebbles, at full strength from 0.84.
        const float pebbles = band(tileNoise(uv, {24, 24}, seed + 13), 0.82f, 0.02f);
        glm::vec3 c = glm::mix(glm::vec3(0.38f, 0.31f, 0.22f), glm::vec3(0.31f, 0.35f, 0.19f), band(patches, 0.5f, 0.15f));
        // Grain of 0.5 leaves the colour unchanged; 0 darkens it to 0.85 and 1 brightens it to
        // 1.15.
        c *= 0.85f + 0.3f * grain;
        return glm::mix(c, glm::vec3(0.55f, 0.52f, 0.47f), pebbles * 0.8f);
    });
}

Image TextureGenerator::grass(int size, std::uint32_t seed) {
    return paintSurface(size, [&](glm::vec2 uv) {
        const float patches = tileFbm(uv, {4, 4}, 4, seed);
        // Stretched noise reads as upright blades.
        const float blades = tileNoise(uv, {96, 12}, seed + 3);
        const float fine = tileNoise(uv, {64, 64}, seed + 5);
        glm::vec3 c = glm::mix(glm::vec3(0.17f, 0.30f, 0.09f), glm::vec3(0.34f, 0.50f, 0.17f), patches);
        c *= 0.75f + 0.45f * blades;
        // Centred on 0.5, so the fine layer shifts red and green both ways without changing the
        // average much.
        return c + glm::vec3(0.05f, 0.06f, 0.0f) * (fine - 0.5f);
    });
}

Image TextureGenerator::concrete(int size, std::uint32_t seed) {
    // Pixel centres lie at 0.5 / size, 1.5 / size and so on, so the strict comparison below
    // darkens exactly one pixel row and column. The size is guarded here as well because this
    // division runs before paintSurface raises it to 1.
    const float seam = 1.5f / std::max(size, 1);
    return paintSurface(size, [&](glm::vec2 uv) {
        const float mottle = tileFbm(uv, {6, 6}, 5, seed);
        const float grain = tileNoise(uv, {128, 128}, seed + 11);
        const float stains = band(tileFbm(uv, {3, 3}, 3, seed + 17), 0.62f, 0.08f);
        // Each layer is centred on 0.5 and moves the grey around 0.50, except the stains, which
        // only darken.
        float v = 0.50f + 0.14f * (mottle - 0.5f) + 0.08f * (grain - 0.5f) - 0.08f * stains;
        // Slab joints along the tile border read as cast panels.
        if (uv.x < seam || uv.y < seam) v *= 0.72f;
        return glm::vec3(v, v * 0.99f, v * 0.96f);
    });
}

Image TextureGenerator::camouflage(int size, std::uint32_t seed) {
    return paintSurface(size, [&](glm::vec2 uv) {
        glm::vec3 c{0.55f, 0.50f, 0.36f};
        // Colours are painted over each other, so the order matters: a later one hides those
        // before it. The narrow width of 0.015 keeps the outlines crisp.
        c = glm::mix(c, glm::vec3(0.27f, 0.35f, 0.18f), band(tileFbm(uv, {3, 3}, 4, seed), 0.48f, 0.015f));
        c = glm::mix(c, glm::vec3(0.36f, 0.26f, 0.16f), band(tileFbm(uv, {3, 3}, 4, seed + 31), 0.56f, 0.015f));
        c = glm::mix(c, glm::vec3(0.10f, 0.10f, 0.08f), band(tileFbm(uv, {4, 4}, 4, seed + 57), 0.63f, 0.015f));
        return c * (0.94f + 0.12f * tileNoise(uv, {64, 64}, seed + 5));
    });
}

Image TextureGenerator::metal(int size, std::uint32_t seed) {
    return paintSurface(size, [&](glm::vec2 uv) {
        // Few cells across and many down stretch the noise into long horizontal streaks.
        const float brushed = tileNoise(uv, {4, 192}, seed);
        const float mottle = tileFbm(uv, {4, 4}, 4, seed + 9);
        const float v = 0.50f + 0.10f * (brushed - 0.5f) + 0.12f * (mottle - 0.5f);
        return glm::vec3(v * 0.96f, v, v * 1.05f);
    });
}

Image TextureGenerator::wood(int size, std::uint32_t seed) {
    constexpr int kPlanks = 4;
    return paintSurface(size, [&](glm::vec2 uv) {
        // With uv.y at 0.6 the scaled value is 2.4: plank 2, and 0.4 of the way through it.
        const int plank = std::min(static_cast<int>(uv.y * kPlanks), kPlanks - 1);
        const float within = uv.y * kPlanks - plank;
        // Each plank shifts its grain so neighbours do not line up.
        const float shift = static_cast<float>(hashCell(plank, 0, seed) & 0xFF) / 255.0f;
        // Wraps the shifted coordinate back below 1: 0.7 with a shift of 0.5 becomes 0.2.
        const glm::vec2 grainUv{std::fmod(uv.x + shift, 1.0f), uv.y};
        const float warp = tileFbm(grainUv, {2, 8}, 3, seed + plank);
        // The factors 3 and 6 are whole numbers, so the sine completes full turns over the tile
        // and meets itself at the borders; fractions would leave a seam.
        const float rings = 0.5f + 0.5f * std::sin(glm::two_pi<float>() * (3.0f * grainUv.x + 6.0f * uv.y + 2.0f * warp));
        const float streaks = tileNoise(grainUv, {8, 96}, seed + 21);
        glm::vec3 c = glm::mix(glm::vec3(0.46f, 0.30f, 0.17f), glm::vec3(0.66f, 0.48f, 0.29f), rings * 0.6f + streaks * 0.4f);
        // Distance to the nearer plank edge in pixels. At size 256 a plank is 64 pixels high and
        // its first centres lie at 0.5 and 1.5, so one pixel on each side of a joint is darkened.
        const float edge = std::min(within, 1.0f - within) * size / kPlanks;
        if (edge < 1.2f) c *= 0.55f; // the gap between planks
        return c;
    });
}

Image TextureGenerator::sand(int size, std::uint32_t seed) {
    return paintSurface(size, [&](glm::vec2 uv) {
        const float warp = tileFbm(uv, {3, 3}, 3, seed);
        // Whole factors for u and v keep the slanted ripples continuous across the tile border;
        // the periodic warp bends them.
        const float ripples = 0.5f + 0.5f * std::sin(glm::two_pi<float>() * (7.0f * uv.y + 2.0f * uv.x + 1.5f * warp));
        const float grain = tileNoise(uv, {128, 128}, seed + 3);
        glm::vec3 c{0.80f, 0.69f, 0.50f};
        c *= 0.92f + 0.08f * ripples + 0.10f * (grain - 0.5f);
        // Reuses the warp noise, so the slight warm tint follows the bends in the ripples.
        return c + glm::vec3(0.04f, 0.03f, 0.0f) * (warp - 0.5f);
    });
}

Image TextureGenerator::turf(int size, std::uint32_t seed) {
    return paintSurface(size, [&](glm::vec2 uv) {
        const float patches = tileFbm(uv, {4, 4}, 4, seed);
        const float blades = tileNoise(uv, {96, 12}, seed + 3);
        const float stones = band(tileNoise(uv, {20, 20}, seed + 11), 0.8f, 0.03f);
        // Bright on average, so the paint, not the detail, sets the colour.
        float v = 0.62f + 0.30f * patches;
        v *= 0.82f + 0.30f * blades;
        // Stones go at most halfway to 0.95, so a value of 0.75 becomes 0.85 and some blade
        // texture still shows through.
        v = glm::mix(v, 0.95f, stones * 0.5f);
        return glm::vec3(v * 1.02f, v, v * 0.94f);
    });
}

} // namespace rl
