/*
 * Builds the short feedback sounds from formulas as one-channel clips and offers them to the
 * shared clip library by name. playFeedbackSound finds a clip by that name, so addFeedbackClips
 * has to run before these sounds are first wanted.
 */
#include "levelplay/feedback/FeedbackSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundManager.h"

namespace ridgeline {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Samples of `seconds` from a function of time; a 3 ms attack keeps the start free of clicks.
rl::ClipPtr synthesize(double seconds, const std::function<double(double)>& wave) {
    const int frames = static_cast<int>(seconds * rl::kSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rl::kSampleRate;
        // Rises in a straight line from 0, so at 1.5 ms the wave is at half strength.
        const double attack = std::min(1.0, t / 0.003);
        samples[static_cast<std::size_t>(i)] = static_cast<float>(std::clamp(attack * wave(t), -1.0, 1.0));
    }
    return rl::makeClip(std::move(samples), 1);
}

double tone(double hz, double t) { return std::sin(kTwoPi * hz * t); }

rl::ClipPtr hitMarker() {
    // The two tones peak at no more than 0.5 * 1.6 = 0.8, within the clamp. By the end at 0.07 s
    // the decay is down to about 0.003, so the cut isn't heard.
    return synthesize(0.07, [](double t) { return 0.5 * (tone(2900.0, t) + 0.6 * tone(4300.0, t)) * std::exp(-t / 0.012); });
}

rl::ClipPtr killConfirm() {
    return synthesize(0.38, [](double t) {
        // The notes overlap from 0.08 to 0.09 s, which leaves no gap between them; the second
        // one's decay is counted from its own start.
        const double first = t < 0.09 ? tone(1320.0, t) : 0.0;
        const double second = t >= 0.08 ? tone(880.0, t) * std::exp(-(t - 0.08) / 0.1) : 0.0;
        return 0.45 * (first * std::exp(-t / 0.05) + second);
    });
}

rl::ClipPtr hurt() {
    return synthesize(0.3, [](double t) {
        // A pitch falling from 140 to 60 Hz, like a blow to the chest.
        const double hz = 60.0 + 80.0 * std::exp(-t / 0.05);
        return 0.8 * std::sin(kTwoPi * hz * t) * std::exp(-t / 0.09);
    });
}

rl::ClipPtr reloaded() {
    return synthesize(0.16, [](double t) {
        const double first = 0.5 * tone(2100.0, t) * std::exp(-t / 0.008);
        // The second click runs on its own clock from 0.07 s, so its sine starts at zero and
        // doesn't jump in. Before that the time is negative and the decay would grow instead,
        // hence the test for zero.
        const double later = t - 0.07;
        const double second = later >= 0.0 ? 0.6 * tone(1700.0, later) * std::exp(-later / 0.012) : 0.0;
        return first + second;
    });
}

rl::ClipPtr clockTick() {
    // The decay reaches about 0.007 by the end at 0.09 s, so the tick dies away within its clip.
    return synthesize(0.09, [](double t) { return 0.55 * (tone(1000.0, t) + 0.4 * tone(2500.0, t)) * std::exp(-t / 0.018); });
}

} // namespace

void addFeedbackClips() {
    rl::ClipLibrary& clips = rl::ClipLibrary::shared();
    const std::pair<const char*, rl::ClipLibrary::Generator> all[] = {
        {"hitmarker", hitMarker}, {"killconfirm", killConfirm}, {"hurt", hurt},
        {"reloaded", reloaded},   {"clocktick", clockTick},
    };
    for (const auto& [name, make] : all) {
        // A clip already in the library under the same name is kept, and calling this again adds
        // nothing twice.
        if (!clips.contains(name)) clips.addGenerated(name, make);
    }
}

void playFeedbackSound(std::string_view clip, float volume) {
    // An empty name means no sound, so a component can be silenced through its `sound` field. The
    // manager's presence is checked before soundManager() is called, which lets callers run
    // without audio.
    if (clip.empty() || !rl::hasSoundManager()) return;
    rl::VoiceSettings settings;
    settings.bus = rl::AudioBus::Sounds;
    settings.volume = volume;
    rl::soundManager().mixer().play(rl::ClipLibrary::shared().find(clip), settings);
}

} // namespace ridgeline
