/*
 * Synthesizes the weapon sounds as mono buffers by mixing thumps, noise bursts and rings. A
 * gunshot looks up a recipe of numbers for its weapon, renders the crack on its own, joins it with
 * the body and tail, and then reuses the crack for the reflections. A reload places its clicks at
 * fixed times in one buffer. Both seed their own generator with a constant, so a sound comes out
 * the same each time, and both end with a fade followed by peak scaling.
 */
#include <algorithm>

#include "platform/audio/synth/Effects.h"

namespace rl::synth {

namespace {

// A shot is three layers: the crack of the muzzle blast, the thump felt in the
// chest, and the report rolling away; bigger guns add reflections off the terrain.
struct GunshotRecipe {
    std::uint32_t seed;
    NoiseBurst crack;
    Thump body;
    NoiseBurst tail;
    int echoes;
    float echoDelay; // seconds between reflections
    // Gain of the first reflection; each later one has 0.6 of the gain before it.
    float echoGain;
    float length;
};

// The braces fill the fields in declaration order, so reordering a struct's fields would silently
// change the sounds. The crack lists leave out the last noise field, brown, which then stays at 0,
// plain white noise.
GunshotRecipe recipeFor(WeaponSound weapon) {
    switch (weapon) {
    case WeaponSound::Pistol:
        return {101, {0.0003f, 0.012f, 0.08f, 9000.0f, 500.0f, 2.5f},
                {400.0f, 110.0f, 0.01f, 0.04f, 0.6f, 2.0f},
                {0.002f, 0.09f, 0.45f, 2500.0f, 250.0f, 0.7f, 0.15f}, 1, 0.11f, 0.2f, 0.55f};
    case WeaponSound::Rifle:
        return {102, {0.0002f, 0.018f, 0.1f, 12000.0f, 700.0f, 3.0f},
                {300.0f, 80.0f, 0.012f, 0.06f, 0.7f, 2.5f},
                {0.003f, 0.16f, 0.8f, 2000.0f, 200.0f, 0.8f, 0.2f}, 2, 0.14f, 0.25f, 0.9f};
    case WeaponSound::SniperRifle:
        return {103, {0.0002f, 0.03f, 0.15f, 14000.0f, 600.0f, 3.0f},
                {220.0f, 50.0f, 0.02f, 0.1f, 0.8f, 3.0f},
                {0.004f, 0.35f, 1.7f, 1400.0f, 120.0f, 0.9f, 0.3f}, 3, 0.28f, 0.3f, 1.8f};
    case WeaponSound::Shotgun:
        return {104, {0.0005f, 0.035f, 0.18f, 6000.0f, 250.0f, 3.0f},
                {200.0f, 55.0f, 0.02f, 0.09f, 0.8f, 3.0f},
                {0.003f, 0.2f, 1.0f, 1800.0f, 150.0f, 0.9f, 0.25f}, 2, 0.16f, 0.25f, 1.1f};
    case WeaponSound::SubmachineGun:
        return {105, {0.0002f, 0.008f, 0.05f, 10000.0f, 900.0f, 2.2f},
                {500.0f, 150.0f, 0.008f, 0.03f, 0.5f, 2.0f},
                {0.002f, 0.05f, 0.28f, 3000.0f, 300.0f, 0.5f, 0.1f}, 0, 0.0f, 0.0f, 0.3f};
    }
    // Reached only by a value outside the listed weapons, which then sounds like the rifle.
    return recipeFor(WeaponSound::Rifle);
}

} // namespace

Mono gunshot(WeaponSound weapon) {
    const GunshotRecipe r = recipeFor(weapon);
    Rng rng(r.seed);
    // Kept in its own buffer because the reflections read it again. A quarter of a second holds
    // the longest crack in the recipes, 0.18 s.
    Mono crack(framesFor(0.25));
    addNoise(crack, 0, r.crack, rng);

    Mono out(framesFor(r.length));
    addThump(out, 0, r.body);
    // Clipping the sum of body and crack here hardens the attack; the tail and reflections are
    // added afterwards and stay unclipped.
    for (std::size_t i = 0; i < std::min(crack.size(), out.size()); ++i) out[i] = softClip(out[i] + crack[i] * 1.5f);
    addNoise(out, 0, r.tail, rng);
    // Reflections of the crack come back duller and quieter each time.
    float gain = r.echoGain;
    // For the sniper rifle this gives reflections at 0.28, 0.56 and 0.84 s with gains 0.3, 0.18
    // and 0.108 and cutoffs 3000, 1500 and 1000 Hz. With zero echoes the loop does not run.
    for (int e = 1; e <= r.echoes; ++e) {
        OnePole dull(3000.0f / static_cast<float>(e));
        const std::size_t start = framesFor(r.echoDelay * static_cast<float>(e));
        for (std::size_t i = 0; i < crack.size() && start + i < out.size(); ++i) {
            out[start + i] += dull.lowpass(crack[i]) * gain;
        }
        gain *= 0.6f;
    }
    fadeTail(out, 0.05f);
    // Scaling last brings the loudest sample to 0.95 however the layers added up, so recipe levels
    // only set the balance within one shot.
    normalizePeak(out, 0.95f);
    return out;
}

Mono reload() {
    Mono out(framesFor(0.65));
    Rng rng(201);
    // Magazine out: a small bright click.
    for (const Ring& ring : {Ring{3200.0f, 0.012f, 0.5f}, Ring{5100.0f, 0.008f, 0.35f}, Ring{2100.0f, 0.015f, 0.3f}}) {
        addRing(out, 0, ring);
    }
    addNoise(out, 0, NoiseBurst{0.0002f, 0.004f, 0.02f, 12000.0f, 2000.0f, 0.6f}, rng);
    // The new one sliding along the well.
    addNoise(out, framesFor(0.12), NoiseBurst{0.05f, 0.06f, 0.16f, 5000.0f, 2000.0f, 0.15f}, rng);
    // Seated: a heavier, lower clack.
    const std::size_t clack = framesFor(0.33);
    addThump(out, clack, Thump{300.0f, 180.0f, 0.005f, 0.02f, 0.6f});
    for (const Ring& ring : {Ring{1400.0f, 0.03f, 0.45f}, Ring{2250.0f, 0.025f, 0.35f}, Ring{3900.0f, 0.015f, 0.25f}}) {
        addRing(out, clack, ring);
    }
    // All three bursts draw from one generator, so changing an earlier burst also changes the
    // noise in this one.
    addNoise(out, clack, NoiseBurst{0.0003f, 0.01f, 0.05f, 8000.0f, 1000.0f, 0.7f}, rng);
    fadeTail(out, 0.02f);
    normalizePeak(out, 0.6f);
    return out;
}

} // namespace rl::synth
