#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace rl {

namespace {
// samples() returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<float> kNoSamples;
} // namespace

AudioClip::AudioClip(std::vector<float> interleaved, int channels, int sampleRate)
    : samples_(std::move(interleaved)), channels_(channels), sampleRate_(sampleRate) {
    // Must come before the frame check, whose modulo would divide by zero for 0 channels.
    if (channels_ != 1 && channels_ != 2) {
        throw std::invalid_argument("AudioClip: channel count must be 1 or 2");
    }
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
        throw std::invalid_argument("AudioClip: sample count is not a whole number of frames");
    }
    if (sampleRate_ <= 0) {
        throw std::invalid_argument("AudioClip: sample rate must be positive");
    }
}

// One channel, not zero, keeps the division in frameCount() valid while the clip is empty.
AudioClip::AudioClip(Arriving) : channels_(1), sampleRate_(kSampleRate), ready_(false) {}

std::shared_ptr<AudioClip> AudioClip::arriving() { return std::shared_ptr<AudioClip>(new AudioClip(Arriving{})); }

void AudioClip::arrive(std::shared_ptr<const AudioClip> made) {
    // ready() turns away clips built directly, whose claimed_ is still false; the exchange lets
    // just one of several racing callers through.
    if (ready() || claimed_.exchange(true)) return;
    made_ = std::move(made);
    ready_.store(true, std::memory_order_release);
}

// A stand-in forwards to its clip once that has arrived; before, it is empty.
const std::vector<float>& AudioClip::samples() const {
    if (!ready()) return kNoSamples;
    // made_ is null for a directly built clip and after a failed build; the latter's own samples
    // are empty.
    return made_ ? made_->samples_ : samples_;
}

int AudioClip::channels() const { return ready() && made_ ? made_->channels_ : channels_; }

int AudioClip::sampleRate() const { return ready() && made_ ? made_->sampleRate_ : sampleRate_; }

ClipPtr makeClip(std::vector<float> interleaved, int channels, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(interleaved), channels, sampleRate);
}

} // namespace rl
