#include "platform/audio/deferred/DeferredAudioDevice.h"

#include "platform/audio/NullAudioDevice.h"

namespace rl {

DeferredAudioDevice::DeferredAudioDevice(Mixer& mixer)
    : mixer_(mixer), current_(std::make_unique<NullAudioDevice>(mixer)) {}

DeferredAudioDevice::~DeferredAudioDevice() = default;

void DeferredAudioDevice::open() {
    if (opened_) return;
    opened_ = true;
    current_.reset(); // one device pulls the mixer at a time
    current_ = openAudioDevice(mixer_, false);
}

} // namespace rl
