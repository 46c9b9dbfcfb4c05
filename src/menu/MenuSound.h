#pragma once
// The menu's sound calls, through AudioClipFiles and the sound-manager kit.
// Kept in their own file: the audio kit's headers and the UI headers both
// declare an rl::Listener, so no file may include both. Every call does
// nothing when the audio component or the kit is missing.
namespace ridgeline::menusound {

void playClick();
// How many clicks the menu has asked for in this process (played or not):
// for diagnostics and tests, which compare it before and after an action.
long clickRequests();
void applyStoredVolumes();
bool backgroundMusicPlaying();
void playBackgroundMusic();
// The kit's global volume factors, 1 when on and 0 when off.
void setEffectsAndUiVolume(bool on);
void setMusicVolume(bool on);

} // namespace ridgeline::menusound
