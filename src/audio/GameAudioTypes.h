#pragma once
// Registers the game's audio component types, so content can name them: AudioClipFiles.
namespace ridgeline {

void registerGameAudioTypes();

} // namespace ridgeline
