#pragma once
// One playing sound inside the mixer. Only the mixer touches voices, under its
// lock; this header is not part of the public audio API.
#include <cstddef>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Ramp.h"
#include "platform/audio/Spatial.h"
#include "platform/audio/VoiceSettings.h"

namespace rl {

struct Voice {
    enum class State {
        Free,     // no clip
        Playing,  // being mixed
        Finished, // ended in the mix; keeps its clip until the game thread reuses the slot,
                  // so the audio thread never frees clip memory
    };

    State state = State::Free;
    VoiceId id = kNoVoice;
    ClipPtr clip;
    AudioBus bus = AudioBus::Sounds;
    float volume = 1.0f;
    bool loop = false;
    bool stopping = false; // ends once the fade reaches zero
    std::size_t cursor = 0; // next frame of the clip
    Ramp fade{1.0f};
    bool spatial = false;
    glm::vec3 position{0.0f};
    Attenuation attenuation{};
    // The per-speaker gain reached at the end of the last mixed block; the next
    // block ramps from it so volume, bus and pan changes never click.
    StereoGain appliedGain{};
    bool gainApplied = false;

    bool playing() const { return state == State::Playing; }
};

// Adds the voice into interleaved stereo, ramping its speaker gains from the
// previous block's to `target`. Marks the voice Finished when its clip or its
// fade-out ends.
void renderVoice(Voice& voice, const StereoGain& target, float* interleavedStereo, int frames);

} // namespace rl
