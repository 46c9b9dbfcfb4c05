/*
 * Synthesizes a short sound sample by sample and hands its generator to the shared clip library
 * under a fixed name.
 */
#include "levelplay/HeadShotClip.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipLibrary.h"

namespace ridgeline {

namespace {

// Equals the default of GamePlaySoundEffects::headShot, which is looked up in the same library, so
// the two must change together.
constexpr const char* kClipName = "headshot";
constexpr double kSeconds = 0.45;

rl::ClipPtr makeHeadShot() {
    const int frames = static_cast<int>(kSeconds * rl::kSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    const double twoPi = 2.0 * std::numbers::pi;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rl::kSampleRate;
        // Inharmonic partials ring like struck metal; the thump fades in 60 ms.
        const double ping = 0.45 * std::sin(twoPi * 1568.0 * t) + 0.25 * std::sin(twoPi * 2349.0 * t);
        const double thump = 0.5 * std::sin(twoPi * 92.0 * t) * std::exp(-t / 0.06);
        const double attack = std::min(1.0, t / 0.004); // no click at the start
        // The ring decays as exp(-9t), down to about 2% at 0.45 s, so the clip can end without a
        // separate fade-out.
        samples[static_cast<std::size_t>(i)] = static_cast<float>(attack * (ping * std::exp(-t * 9.0) + thump));
    }
    return rl::makeClip(std::move(samples), 1);
}

} // namespace

void addHeadShotClip() {
    rl::ClipLibrary& clips = rl::ClipLibrary::shared();
    // A clip already held under this name is kept, so a repeated call adds nothing.
    if (!clips.contains(kClipName)) clips.addGenerated(kClipName, makeHeadShot);
}

} // namespace ridgeline
