#pragma once
// Silent output for headless runs and machines without sound: mixes into a
// scratch buffer on the caller's thread, a whole number of frames per call,
// carrying the fraction so that, say, 60 steps of 1/60 s are exactly one
// second of frames.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace rl {

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(Mixer& mixer);

    void advance(double seconds) override;
    bool isHardware() const override { return false; }
    std::string_view name() const override { return "null"; }

    std::int64_t framesMixed() const { return framesMixed_; }
    // Loudest sample of the last advance(): lets a headless check tell that
    // something was audible.
    float lastPeak() const { return lastPeak_; }

private:
    static constexpr int kChunkFrames = 1024;

    Mixer& mixer_;
    std::vector<float> scratch_;
    double pendingFrames_ = 0.0;
    std::int64_t framesMixed_ = 0;
    float lastPeak_ = 0.0f;
};

} // namespace rl
