/*
 * Builds each sound effect by layering thumps, rings and filtered noise into a silent mono buffer
 * of fixed length. The layers add up freely, then the tail is faded and the peak normalised, so
 * layer levels matter only relative to each other. Each generator that uses noise seeds its own
 * Rng, and its layers draw from it in turn, so adding or reordering random draws changes every
 * later one in that sound.
 */
#include "platform/audio/synth/Effects.h"

#include <algorithm>

namespace rl::synth {

// Works backwards from the end: with four frames to fade, the last four samples are scaled by
// 0.75, 0.5, 0.25 and 0. A fade longer than the clip is cut to the clip's size.
void fadeTail(Mono& samples, float seconds) {
    const std::size_t frames = std::min(samples.size(), framesFor(seconds));
    for (std::size_t i = 0; i < frames; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

Mono uiClick() {
    Mono out(framesFor(0.05));
    Rng rng(1);
    addRing(out, 0, Ring{2200.0f, 0.006f, 1.0f});
    addRing(out, 0, Ring{3300.0f, 0.004f, 0.4f});
    addThump(out, 0, Thump{900.0f, 500.0f, 0.003f, 0.006f, 0.3f});
    addNoise(out, 0, NoiseBurst{0.0002f, 0.0015f, 0.006f, 12000.0f, 3000.0f, 0.3f}, rng);
    fadeTail(out, 0.01f);
    // Normalising comes last because the layers, the filters and the fade all change the peak.
    normalizePeak(out, 0.6f);
    return out;
}

Mono explosion() {
    Mono out(framesFor(3.2));
    Rng rng(301);
    addNoise(out, 0, NoiseBurst{0.0005f, 0.03f, 0.2f, 8000.0f, 200.0f, 1.0f}, rng);
    addThump(out, 0, Thump{90.0f, 28.0f, 0.08f, 0.5f, 1.3f, 3.0f});
    addNoise(out, 0, NoiseBurst{0.01f, 0.7f, 3.2f, 350.0f, 25.0f, 1.2f, 0.9f}, rng);
    // Debris: sparse ticks thinning out over the first second and a half.
    for (int i = 0; i < 40; ++i) {
        // Ticks start between 0.1 and 1.7 s, so the factor below falls from about 0.94 to 0.06 and
        // stays positive; a tick at 0.9 s gets half weight.
        const float t = 0.1f + 1.5f * rng.unit();
        const float level = 0.3f * rng.unit() * (1.0f - t / 1.8f);
        addNoise(out, framesFor(t), NoiseBurst{0.0003f, 0.004f, 0.02f, 6000.0f, 1500.0f, level}, rng);
    }
    fadeTail(out, 0.2f);
    normalizePeak(out, 0.95f);
    return out;
}

Mono impact(ImpactSurface surface) {
    if (surface == ImpactSurface::Metal) {
        Mono out(framesFor(0.7));
        Rng rng(402);
        addNoise(out, 0, NoiseBurst{0.0002f, 0.002f, 0.01f, 15000.0f, 3000.0f, 0.8f}, rng);
        addThump(out, 0, Thump{600.0f, 300.0f, 0.005f, 0.01f, 0.3f});
        // Inharmonic partials of a struck plate.
        for (const Ring& ring : {Ring{1180.0f, 0.18f, 0.5f}, Ring{2650.0f, 0.12f, 0.35f}, Ring{4230.0f, 0.08f, 0.25f},
                                 Ring{6110.0f, 0.05f, 0.2f}, Ring{7800.0f, 0.03f, 0.15f}}) {
            addRing(out, 0, ring);
        }
        fadeTail(out, 0.05f);
        normalizePeak(out, 0.8f);
        return out;
    }
    // Every surface other than Metal gets this dull hit: a low thump with no rings, and a second,
    // brighter noise burst 20 ms later.
    Mono out(framesFor(0.25));
    Rng rng(401);
    addThump(out, 0, Thump{180.0f, 70.0f, 0.01f, 0.04f, 0.9f, 2.0f});
    addNoise(out, 0, NoiseBurst{0.001f, 0.03f, 0.15f, 1200.0f, 150.0f, 0.7f, 0.3f}, rng);
    addNoise(out, framesFor(0.02), NoiseBurst{0.002f, 0.02f, 0.1f, 2500.0f, 600.0f, 0.3f}, rng);
    fadeTail(out, 0.03f);
    normalizePeak(out, 0.8f);
    return out;
}

Mono footstep(int variant) {
    Mono out(framesFor(0.2));
    // The variant picks the noise seed, while pitch and grain brightness repeat every four
    // variants: 1 and 5 share a 118 Hz thump start but differ in noise.
    Rng rng(500 + static_cast<std::uint32_t>(variant));
    const float shade = static_cast<float>(variant % 4);
    addThump(out, 0, Thump{110.0f + 8.0f * shade, 60.0f, 0.01f, 0.03f, 0.6f});
    addNoise(out, 0, NoiseBurst{0.003f, 0.03f, 0.12f, 1200.0f, 200.0f, 0.4f, 0.3f}, rng);
    // Gravel: a handful of tiny grains in the first 40 ms.
    for (int i = 0; i < 6; ++i) {
        const float t = 0.04f * rng.unit();
        const NoiseBurst grain{0.001f, 0.008f, 0.03f, 4000.0f + 300.0f * shade, 800.0f, 0.3f + 0.2f * rng.unit()};
        addNoise(out, framesFor(t), grain, rng);
    }
    fadeTail(out, 0.03f);
    normalizePeak(out, 0.5f);
    return out;
}

Mono heartbeat() {
    Mono out(framesFor(1.0));
    Rng rng(601);
    const std::size_t lub = framesFor(0.02);
    addThump(out, lub, Thump{70.0f, 45.0f, 0.03f, 0.07f, 1.0f, 1.5f});
    addNoise(out, lub, NoiseBurst{0.005f, 0.03f, 0.1f, 200.0f, 20.0f, 0.3f, 0.8f}, rng);
    addThump(out, framesFor(0.30), Thump{85.0f, 50.0f, 0.03f, 0.06f, 0.75f, 1.5f});
    // Heard through the body: only the low end.
    OnePole muffle(300.0f);
    // Filtering the finished mix muffles both beats alike, and the normalising below restores the
    // level it takes away.
    for (float& s : out) s = muffle.lowpass(s);
    fadeTail(out, 0.1f);
    normalizePeak(out, 0.8f);
    return out;
}

} // namespace rl::synth
