#pragma once
// The sound kit's console commands (see automation.md):
//   audio.volume music|sounds|ui    the kit's global volume factor of that kind
//   audio.playing music|sounds|ui   how many entries of that kind are playing
// They replace the console's stand-ins; both fail while no SoundManager exists.
namespace rl {

void registerAudioCommands();

} // namespace rl
