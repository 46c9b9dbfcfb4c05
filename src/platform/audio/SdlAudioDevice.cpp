#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"

namespace rl {

namespace {
// About 12 ms at 44.1 kHz: short enough for shots to feel immediate.
constexpr int kRequestedBufferFrames = 512;
} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return std::unique_ptr<SdlAudioDevice>{};
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return fail(std::string("SDL audio init failed: ") + SDL_GetError());
    }
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kRequestedBufferFrames;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts if the hardware wants something else,
    // so the callback always sees float stereo at the mixer's rate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        const std::string why = std::string("SDL_OpenAudioDevice failed: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::unique_ptr<SdlAudioDevice> result(
        new SdlAudioDevice(device, driver ? driver : "sdl", have.samples));
    SDL_PauseAudioDevice(device, 0);
    return result;
}

SdlAudioDevice::SdlAudioDevice(SDL_AudioDeviceID device, std::string driver, int bufferFrames)
    : device_(device), driver_(std::move(driver)), bufferFrames_(bufferFrames) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a running callback, so the mixer is not touched after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* user, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(user);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    mixer->mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace rl
