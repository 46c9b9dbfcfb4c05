#pragma once
// Registers the sound kit's component types, so content can name them: AudioSource.
namespace rl {

void registerAudioTypes();

} // namespace rl
