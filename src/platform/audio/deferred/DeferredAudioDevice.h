#pragma once
// A sound device opened after the game's first frame: asking the system for
// one (and failing, on a machine without sound) takes a tenth of a second
// that the first picture should not wait for. Until open() it mixes like the
// null device, so fades and voice ends move on the same way meanwhile.
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace rl {

class DeferredAudioDevice final : public AudioDevice {
public:
    explicit DeferredAudioDevice(Mixer& mixer);
    ~DeferredAudioDevice() override;

    // Opens the real device (or settles for the null one); later calls do nothing.
    void open();
    bool opened() const { return opened_; }

    void advance(double seconds) override { current_->advance(seconds); }
    bool isHardware() const override { return current_->isHardware(); }
    std::string_view name() const override { return current_->name(); }

private:
    Mixer& mixer_;
    std::unique_ptr<AudioDevice> current_;
    bool opened_ = false;
};

} // namespace rl
