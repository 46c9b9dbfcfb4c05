/*
 * Chooses the output device: headless runs skip SDL and log nothing, while other runs try it and
 * fall back to the null device with the reason logged, so the caller gets a device either way.
 */
#include "platform/audio/AudioDevice.h"

#include <string>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/engine/Log.h"

namespace rl {

std::unique_ptr<AudioDevice> openAudioDevice(Mixer& mixer, bool headless) {
    if (headless) return std::make_unique<NullAudioDevice>(mixer);
    std::string error;
    if (auto device = SdlAudioDevice::open(mixer, &error)) {
        logLine("audio: output through SDL driver '" + std::string(device->name()) + "'");
        return device;
    }
    logLine("audio: no sound device (" + error + "), continuing silent");
    return std::make_unique<NullAudioDevice>(mixer);
}

} // namespace rl
