#pragma once
// Real output through SDL: float32 stereo at the mixer's rate, the SDL audio
// thread pulling the mixer in its callback. The mixer must outlive the device.
#include <memory>
#include <string>

#include <SDL_audio.h>

#include "platform/audio/AudioDevice.h"

namespace rl {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null (and the reason in `error`) when SDL has no usable audio device.
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer, std::string* error = nullptr);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void advance(double) override {}
    bool isHardware() const override { return true; }
    std::string_view name() const override { return driver_; }

    int bufferFrames() const { return bufferFrames_; }

private:
    SdlAudioDevice(SDL_AudioDeviceID device, std::string driver, int bufferFrames);
    static void callback(void* user, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_;
    std::string driver_;
    int bufferFrames_;
};

} // namespace rl
