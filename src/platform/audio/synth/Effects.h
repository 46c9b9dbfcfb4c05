#pragma once
// The sound-effect generators behind SoundSynth, as mono sample buffers.
#include "platform/audio/SoundSynth.h"
#include "platform/audio/synth/Percussion.h"

namespace rl::synth {

Mono uiClick();
Mono gunshot(WeaponSound weapon);
Mono reload();
Mono explosion();
Mono impact(ImpactSurface surface);
Mono footstep(int variant);
Mono heartbeat();

// Fades the last `seconds` to zero, so a clip cut at its length ends silently.
void fadeTail(Mono& samples, float seconds);

} // namespace rl::synth
