/*
 * Paints the loading backdrop and the shade in code, and registers them in the sprite catalog
 * together with three banner pictures. The backdrop is built on one LoadingPainter from back to
 * front: sky, stars, sun, ridges, then pines, so each step covers what lies behind it and the
 * order matters. Positions, sizes and wave phases come from hashUnit with fixed salts and seeds,
 * so each run gives the same picture.
 */
#include "menu/LoadingArt.h"

#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "menu/BannerAdArt.h"
#include "menu/LoadingPainter.h"
#include "platform/ui/SpriteCatalog.h"

namespace ridgeline {

namespace {

constexpr int kBackdropWidth = 960;
constexpr int kBackdropHeight = 540;

// A ridge line: three waves of falling length and a fine ripple, as pixels from the top.
float ridgeLine(float x, float base, float amplitude, std::uint32_t seed) {
    const float u = x / kBackdropWidth * 6.2831853f;
    const float p1 = hashUnit(1, seed) * 6.28f, p2 = hashUnit(2, seed) * 6.28f, p3 = hashUnit(3, seed) * 6.28f;
    const float wave = 0.55f * std::sin(u * 1.3f + p1) + 0.30f * std::sin(u * 3.1f + p2) + 0.15f * std::sin(u * 7.7f + p3);
    const float ripple = 0.04f * std::sin(u * 23.0f + p1 * 3.0f);
    // The three wave weights add up to 1, so the line stays within 1.04 amplitudes of its base.
    // With base 0.60 and amplitude 0.07 it runs between about rows 285 and 363 of 540.
    return (base - amplitude * (wave + ripple)) * kBackdropHeight;
}

void paintStars(LoadingPainter& p) {
    for (std::uint32_t i = 0; i < 160; ++i) {
        const int x = static_cast<int>(hashUnit(i, 11) * p.width());
        // Stars keep to the top 42% of the rows, and the same 0.42 below brings their brightness
        // to zero at that limit.
        const float row = hashUnit(i, 12) * 0.42f;
        const int y = static_cast<int>(row * p.height());
        // Fainter towards the glow of the horizon.
        const float brightness = (0.35f + 0.65f * hashUnit(i, 13)) * (1.0f - row / 0.42f);
        const glm::vec3 white{0.95f, 0.93f, 1.0f};
        p.blend(x, y, white, brightness);
        // About 15% of the stars get four dimmer arms. An arm may fall outside the picture, where
        // blend drops it.
        if (hashUnit(i, 14) > 0.85f) {
            constexpr int kCross[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : kCross) p.blend(x + d[0], y + d[1], white, brightness * 0.4f);
        }
    }
}

void paintPines(LoadingPainter& p, float base, float amplitude, std::uint32_t seed, glm::vec3 color) {
    float x = 8.0f;
    for (std::uint32_t i = 0; x < p.width(); ++i) {
        // The foot sits 3 pixels under the ridge line, so that less of a gap shows where the ridge
        // slopes away beneath the tree.
        const float ground = ridgeLine(x, base, amplitude, seed) + 3.0f;
        const float tall = 18.0f + 26.0f * hashUnit(i, 21);
        const float half = tall * 0.28f;
        const float w = static_cast<float>(p.width());
        // Both coordinates are divided by the width, because the painter measures y in widths too.
        const glm::vec2 tree[] = {{x / w, (ground - tall) / w}, {(x + half) / w, ground / w}, {(x - half) / w, ground / w}};
        p.fill(rl::shape::polygon(tree), color, {(x - half) / w, (ground - tall) / w}, {(x + half) / w, ground / w});
        x += 10.0f + 46.0f * hashUnit(i, 22);
    }
}

} // namespace

rl::Image loadingBackdropPicture() {
    LoadingPainter p(kBackdropWidth, kBackdropHeight);
    // Night above, dusk at the horizon.
    p.gradient({0.03f, 0.05f, 0.10f}, {0.20f, 0.18f, 0.32f}, 0.0f, 0.42f);
    // Each band starts with the colour and at the height where the one above ends, which keeps the
    // sky free of seams.
    p.gradient({0.20f, 0.18f, 0.32f}, {0.90f, 0.52f, 0.30f}, 0.42f, 0.70f);
    p.gradient({0.90f, 0.52f, 0.30f}, {0.95f, 0.66f, 0.40f}, 0.70f, 1.0f);
    paintStars(p);
    const glm::vec2 sun{0.70f, p.unitY(0.62f)};
    p.glow(sun, 0.42f, {0.55f, 0.28f, 0.12f}, 0.9f);
    p.fill(rl::shape::circle(sun, 0.032f), {1.0f, 0.88f, 0.64f}, sun - 0.04f, sun + 0.04f);

    // Far ridges fade into the haze, near ones are nearly black.
    struct Ridge {
        float base, amplitude;
        std::uint32_t seed;
        glm::vec3 color;
    };
    const Ridge ridges[] = {
        {0.60f, 0.07f, 5, {0.52f, 0.34f, 0.40f}},
        {0.68f, 0.08f, 6, {0.32f, 0.22f, 0.31f}},
        {0.78f, 0.08f, 7, {0.15f, 0.12f, 0.19f}},
        {0.89f, 0.06f, 8, {0.05f, 0.06f, 0.08f}},
    };
    for (const Ridge& r : ridges) {
        // The top of a ridge is a little lighter and warmer, and reaches its own colour 40 pixels
        // down.
        const glm::vec3 mist = r.color + glm::vec3(0.10f, 0.06f, 0.05f);
        p.fillBelow([&](float x) { return ridgeLine(x, r.base, r.amplitude, r.seed); },
                    [&](float depth) { return glm::mix(mist, r.color, std::min(depth / 40.0f, 1.0f)); });
    }
    // The nearest ridge's own base, amplitude and seed go in again, so ridgeLine returns the very
    // line that was filled and the trees stand on it.
    paintPines(p, ridges[3].base, ridges[3].amplitude, ridges[3].seed, ridges[3].color);
    return p.take();
}

rl::Image loadingShadePicture() {
    rl::Image image(8, 256);
    for (int y = 0; y < image.height; ++y) {
        // Dividing by height - 1 makes t exactly 1 on the last row, where the alpha byte is 224.
        const float t = static_cast<float>(y) / static_cast<float>(image.height - 1);
        const float alpha = 0.88f * t * t * (3.0f - 2.0f * t); // smoothstep: no visible start or end
        for (int x = 0; x < image.width; ++x) {
            image.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f)});
        }
    }
    return image;
}

void addLoadingSprites() {
    rl::ui::SpriteCatalog& catalog = rl::ui::SpriteCatalog::instance();
    // Painted when first shown (and kept in the disk cache), not at start-up.
    struct Picture {
        std::string_view name;
        glm::vec2 size;
        rl::Image (*make)();
    };
    const Picture pictures[] = {
        {kLoadingBackdropSprite, {kBackdropWidth, kBackdropHeight}, loadingBackdropPicture},
        {kLoadingShadeSprite, {8, 256}, loadingShadePicture},
        {kSummitRallySprite, {512, 128}, summitRallyPicture},
        {kHarborTacticsSprite, {512, 128}, harborTacticsPicture},
        {kOutpostZSprite, {512, 128}, outpostZPicture},
    };
    for (const Picture& picture : pictures) {
        if (!catalog.find(picture.name)) catalog.addGenerated(std::string(picture.name), picture.size, {}, picture.make);
    }
}

} // namespace ridgeline
