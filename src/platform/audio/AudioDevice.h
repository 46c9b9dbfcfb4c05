#pragma once
// Where the mix goes. The game loop calls advance() once per fixed step with
// whatever device it got: a hardware device ignores it (its own thread pulls
// the mixer), the null device mixes exactly that much time so fades and voice
// ends move on the same way without sound hardware.
#include <memory>
#include <string_view>

namespace rl {

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void advance(double seconds) = 0;
    virtual bool isHardware() const = 0;
    virtual std::string_view name() const = 0;
};

// Headless runs get the null device. Otherwise the SDL device is tried, and
// when it cannot open the failure is logged and the null device is used: the
// game must run on a machine without sound. The mixer must outlive the device.
std::unique_ptr<AudioDevice> openAudioDevice(Mixer& mixer, bool headless);

} // namespace rl
