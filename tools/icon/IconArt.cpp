#include "IconArt.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace rl::icon {
namespace {

// Everything is laid out on a unit square, y down, so the picture is the same
// at every size; each pixel averages a 4x4 grid of samples.
constexpr int kSamples = 4;

glm::vec3 mix3(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Height of the ridge line (0 = top) at x: two overlapping peaks.
float ridgeAt(float x) {
    const float a = 0.62f - 0.30f * std::exp(-std::pow((x - 0.38f) / 0.16f, 2.0f));
    const float b = 0.66f - 0.20f * std::exp(-std::pow((x - 0.72f) / 0.13f, 2.0f));
    return std::min(a, b);
}

// Distance from p to the rounded square that frames the icon (negative inside).
float frameDistance(glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - glm::vec2(0.5f)) - glm::vec2(0.5f - 0.02f - 0.16f);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - 0.16f;
}

// The colour and coverage of one sample.
glm::vec4 sample(glm::vec2 p) {
    if (frameDistance(p) > 0.0f) return {0, 0, 0, 0};
    // Sky: deep blue at the top to a warm band at the horizon.
    glm::vec3 c = mix3({0.10f, 0.13f, 0.24f}, {0.93f, 0.55f, 0.30f}, (p.y - 0.1f) / 0.55f);
    // Sun low behind the ridge.
    const float sun = glm::length(p - glm::vec2(0.60f, 0.50f));
    if (sun < 0.09f) c = mix3(c, {1.0f, 0.85f, 0.55f}, 1.0f);
    // Far and near ridges.
    if (p.y > ridgeAt(p.x + 0.12f) + 0.06f) c = {0.28f, 0.22f, 0.26f};
    if (p.y > ridgeAt(p.x)) c = mix3({0.13f, 0.12f, 0.15f}, {0.07f, 0.07f, 0.09f}, (p.y - 0.5f) / 0.4f);
    // The reticle: a ring, a cross with a gap at the centre, and a red dot.
    const glm::vec2 d = p - glm::vec2(0.5f);
    const float r = glm::length(d);
    const float ring = std::abs(r - 0.33f);
    const bool cross = (std::abs(d.x) < 0.012f || std::abs(d.y) < 0.012f) && r < 0.40f && r > 0.07f;
    if (ring < 0.022f || cross) c = {0.96f, 0.96f, 0.92f};
    if (r < 0.028f) c = {0.90f, 0.16f, 0.12f};
    // Outside the ring the lens darkens, as through a scope.
    if (r > 0.355f) c *= 0.55f;
    return {c, 1.0f};
}

} // namespace

Image drawIcon(int size) {
    size = std::clamp(size, 16, 1024);
    Image image(size, size);
    const float step = 1.0f / static_cast<float>(size * kSamples);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const glm::vec2 p((static_cast<float>(x * kSamples + sx) + 0.5f) * step,
                                      (static_cast<float>(y * kSamples + sy) + 0.5f) * step);
                    const glm::vec4 s = sample(p);
                    sum += glm::vec4(glm::vec3(s) * s.a, s.a);
                }
            }
            sum /= static_cast<float>(kSamples * kSamples);
            const glm::vec3 colour = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
            image.setPixel(x, y, glm::u8vec4(glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f),
                                             static_cast<std::uint8_t>(std::lround(sum.a * 255.0f))));
        }
    }
    return image;
}

} // namespace rl::icon
