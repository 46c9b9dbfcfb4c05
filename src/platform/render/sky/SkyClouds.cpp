#include "platform/render/sky/SkyClouds.h"

#include <algorithm>
#include <cmath>

namespace rl {

namespace {

// Tiles a second: three tiles in the frame's twenty-minute wrap.
constexpr float kWindTilesPerSecond = 3.0f / 1200.0f;

} // namespace

SkyClouds skyClouds(float cover, float time) {
    SkyClouds c;
    if (!(cover > 0.0f)) cover = 0.0f;
    cover = std::min(cover, 1.0f);
    // The cloud density spans 0..1: a threshold sweeping down through it
    // goes from a few wisps to a closed deck.
    c.threshold = cover > 0.0f ? 0.75f * (1.0f - cover) : 2.0f;
    c.drift = std::isfinite(time) ? std::fmod(time * kWindTilesPerSecond, 1.0f) : 0.0f;
    return c;
}

} // namespace rl
